import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kestrand.Theme

// An empty table: a full-width panel with the icon and title in `muted`, centred, and the
// hint below in smaller letters.
Rectangle {
    id: empty
    property string iconName
    property string title
    property string hint

    implicitHeight: column.implicitHeight + 32
    radius: 10
    color: Theme.panel
    border.width: 1
    border.color: Theme.line

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.margins: 16
        spacing: 4
        Icon {
            Layout.alignment: Qt.AlignHCenter
            name: empty.iconName
            size: 26
            color: Theme.muted
        }
        Label {
            Layout.fillWidth: true
            text: empty.title
            color: Theme.muted
            font.weight: Font.DemiBold
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Label {
            Layout.fillWidth: true
            text: empty.hint
            color: Theme.muted
            opacity: 0.8
            font.pixelSize: 12
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
}
