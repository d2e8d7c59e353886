import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kestrand.Theme
import Kestrand.State
import Kestrand.Controls

// The status bar's place: one line summing up the accounts.
Rectangle {
    id: status
    required property ShellModel shell

    implicitHeight: 32
    color: Theme.card

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        spacing: 8
        Icon {
            name: "shield"
            size: 16
            color: Theme.muted
        }
        Label {
            objectName: "statusText"
            Layout.fillWidth: true
            text: status.shell.statusText
            color: Theme.muted
            elide: Text.ElideRight
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
}
