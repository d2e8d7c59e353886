import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kestrand.Theme
import Kestrand.L10n
import Kestrand.Controls

// Across the top while the running version is below the minimum supported one.
Rectangle {
    id: banner
    property string version
    signal openRequested

    implicitHeight: layout.implicitHeight + 24
    color: Qt.rgba(Theme.danger.r, Theme.danger.g, Theme.danger.b, 0.14)

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Theme.danger
    }
    // Plain anchoring: wrapped texts inside a row layout make it re-polish without end.
    Item {
        id: layout
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 12
        anchors.leftMargin: 16
        implicitHeight: Math.max(texts.implicitHeight, updateButton.implicitHeight, 26)

        Icon {
            id: shieldIcon
            anchors.left: parent.left
            anchors.top: parent.top
            name: "gpp_bad"
            size: 26
            color: Theme.danger
        }
        Column {
            id: texts
            anchors.left: shieldIcon.right
            anchors.leftMargin: 12
            anchors.right: updateButton.left
            anchors.rightMargin: 12
            anchors.top: parent.top
            spacing: 2
            Label {
                width: parent.width
                text: L.updateUnsupportedTitle
                color: Theme.danger
                font.weight: Font.Bold
                wrapMode: Text.Wrap
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Label {
                width: parent.width
                text: {
                    L.languageCode
                    return L.updateUnsupportedBody(banner.version)
                }
                textFormat: Text.PlainText
                color: Theme.ink
                wrapMode: Text.Wrap
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
        FilledButton {
            id: updateButton
            objectName: "bannerUpdateButton"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: L.updateAction
            iconName: "open_in_new"
            fill: Theme.danger
            onClicked: banner.openRequested()
        }
    }
}
