import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kestrand.Theme
import Kestrand.L10n
import Kestrand.Controls

// A section with a header: its title and a close button back to the accounts.
Item {
    id: pane
    property string title
    default property alias content: body.data
    signal closeRequested

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 12
            Layout.leftMargin: 24
            spacing: 8
            Label {
                Layout.fillWidth: true
                text: pane.title
                font.pixelSize: 16
                font.weight: Font.DemiBold
                color: Theme.ink
                elide: Text.ElideRight
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            IconButton {
                objectName: "sectionClose"
                iconName: "close"
                text: L.backToAccounts
                onClicked: pane.closeRequested()
            }
        }
        Item {
            id: body
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
    }
}
