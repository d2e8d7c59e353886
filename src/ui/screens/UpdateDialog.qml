import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kestrand.Theme
import Kestrand.L10n
import Kestrand.Controls

// Warns that protection stops while the program is updated, before the download page opens.
AppDialog {
    id: dialog
    property int openPositions: 0
    property string notes
    signal openRequested

    title: L.updateDialogTitle
    iconName: "power_settings_new"
    iconColor: Theme.warn

    Label {
        Layout.fillWidth: true
        text: L.updateDialogBody
        wrapMode: Text.Wrap
        color: Theme.ink
    }
    RowLayout {
        objectName: "positionsLine"
        Layout.fillWidth: true
        visible: dialog.openPositions > 0
        spacing: 8
        Icon {
            name: "warning"
            size: 18
            color: Theme.warn
            Layout.alignment: Qt.AlignTop
        }
        Label {
            Layout.fillWidth: true
            text: {
                L.languageCode
                return L.updateDialogPositions(dialog.openPositions)
            }
            wrapMode: Text.Wrap
            color: Theme.warn
            font.weight: Font.DemiBold
        }
    }
    ColumnLayout {
        objectName: "notesBlock"
        Layout.fillWidth: true
        visible: dialog.notes.length > 0
        spacing: 4
        Label {
            text: L.updateNotes
            color: Theme.muted
            font.pixelSize: 11
        }
        Label {
            Layout.fillWidth: true
            text: dialog.notes
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.ink
        }
    }

    buttons: [
        FilledButton {
            objectName: "openDownloadButton"
            text: L.updateDialogOpen
            iconName: "open_in_new"
            onClicked: {
                dialog.close()
                dialog.openRequested()
            }
        },
        OutlinedButton {
            objectName: "cancelButton"
            text: L.cancel
            onClicked: dialog.close()
        }
    ]
}
