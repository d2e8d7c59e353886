import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kestrand.Theme
import Kestrand.L10n
import Kestrand.Controls

// Renames an account card: one field (at most 40 characters, with its counter), Save only
// while the trimmed text is non-empty; Enter saves under the same rule.
AppDialog {
    id: dialog
    property string accountId
    readonly property int maxLength: 40
    readonly property bool canSave: field.text.trim().length > 0
    signal renamed(string accountId, string text)

    title: L.accountRenameTitle

    function openFor(id, label) {
        accountId = id
        field.text = label
        open()
    }
    function save() {
        if (!canSave)
            return
        const text = field.text
        close()
        renamed(accountId, text)
    }

    onOpened: {
        field.forceActiveFocus()
        field.selectAll()
    }

    Label {
        text: L.accountNameLabel
        color: Theme.muted
        font.pixelSize: 12
    }
    PlainTextField {
        id: field
        objectName: "nameField"
        Layout.fillWidth: true
        maximumLength: dialog.maxLength
        color: Theme.ink
        selectByMouse: true
        background: Rectangle {
            implicitHeight: 38
            radius: 8
            color: Theme.panel
            border.color: field.activeFocus ? Theme.ink : Theme.line
        }
        onAccepted: dialog.save()
        Accessible.name: L.accountNameLabel
    }
    Label {
        objectName: "lengthCounter"
        Layout.alignment: Qt.AlignRight
        text: field.length + "/" + dialog.maxLength
        color: Theme.muted
        font.pixelSize: 11
    }

    buttons: [
        FilledButton {
            objectName: "saveButton"
            text: L.save
            enabled: dialog.canSave
            onClicked: dialog.save()
        },
        OutlinedButton {
            objectName: "cancelButton"
            text: L.cancel
            onClicked: dialog.close()
        }
    ]
}
