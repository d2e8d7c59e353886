import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kestrand.Theme
import Kestrand.L10n
import Kestrand.Controls

// Confirms removing an account card. Only Delete confirms; every other way out does not.
AppDialog {
    id: dialog
    property string accountId
    property string label
    signal confirmed(string accountId)

    initialFocus: cancelButton
    title: {
        L.languageCode
        return L.accountRemoveTitle(label)
    }

    function openFor(id, text) {
        accountId = id
        label = text
        open()
    }

    Label {
        Layout.fillWidth: true
        text: L.accountRemoveBody
        wrapMode: Text.Wrap
        color: Theme.ink
    }

    buttons: [
        FilledButton {
            objectName: "deleteButton"
            text: L.delete_
            fill: Theme.danger
            onClicked: {
                dialog.close()
                dialog.confirmed(dialog.accountId)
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
