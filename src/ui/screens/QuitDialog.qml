import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kestrand.Theme
import Kestrand.L10n
import Kestrand.Controls

// Confirms quitting while protection is on: it stops with the program, and changes that wait
// for their delay apply only once Kestrand runs again. Only Quit confirms.
AppDialog {
    id: dialog
    property string warning
    signal confirmed

    initialFocus: cancelButton
    title: L.quitTitle

    function openWith(text) {
        warning = text
        open()
    }

    Label {
        objectName: "quitBody"
        Layout.fillWidth: true
        text: dialog.warning
        wrapMode: Text.Wrap
        color: Theme.ink
    }

    buttons: [
        FilledButton {
            objectName: "quitButton"
            text: L.trayQuit
            fill: Theme.danger
            onClicked: {
                dialog.close()
                dialog.confirmed()
            }
        },
        OutlinedButton {
            id: cancelButton
            objectName: "cancelButton"
            text: L.cancel
            onClicked: dialog.close()
        }
    ]
}
