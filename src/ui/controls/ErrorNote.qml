import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kestrand.Theme
import Kestrand.L10n

// A full-width box tinted with `danger`: an error icon, the text, and "Retry" when
// `retryable`.
Rectangle {
    id: note
    property string text
    property bool retryable: false
    signal retry

    implicitHeight: row.implicitHeight + 16
    radius: 8
    color: Qt.rgba(Theme.danger.r, Theme.danger.g, Theme.danger.b, 0.10)
    border.width: 1
    border.color: Qt.rgba(Theme.danger.r, Theme.danger.g, Theme.danger.b, 0.35)

    RowLayout {
        id: row
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: 12
        anchors.rightMargin: 8
        spacing: 8
        Icon {
            name: "error"
            size: 18
            color: Theme.danger
            Layout.alignment: Qt.AlignTop
        }
        Label {
            Layout.fillWidth: true
            text: note.text
            color: Theme.danger
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Button {
            id: retryButton
            objectName: "retryButton"
            visible: note.retryable
            flat: true
            text: L.retry
            contentItem: Label {
                text: retryButton.text
                color: Theme.danger
                font.weight: Font.DemiBold
            }
            background: Rectangle {
                implicitHeight: 28
                radius: 6
                color: retryButton.hovered ? Qt.rgba(Theme.danger.r, Theme.danger.g, Theme.danger.b, 0.12) : "transparent"
                FocusRing {
                    shown: retryButton.visualFocus
                }
            }
            onClicked: note.retry()
            Accessible.name: text
            Accessible.onPressAction: clicked()
        }
    }
}
