import QtQuick
import QtQuick.Controls.Basic
import Kestrand.Theme
import Kestrand.L10n

// A text field with the usual edit menu (cut, copy, paste, select all) on a right click,
// the menu key or Shift+F10. A masked field never hands its text out: no cut or copy.
TextField {
    id: field
    readonly property bool masked: echoMode !== TextInput.Normal
    readonly property alias editMenu: editMenu
    // What takes the focus for the field (itself, or a box that forwards the keys to it).
    property Item focusTarget: field

    function openEditMenu(x, y) {
        editMenu.popup(field, x, y)
    }

    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: eventPoint => {
            field.focusTarget.forceActiveFocus(Qt.MouseFocusReason)
            field.openEditMenu(eventPoint.position.x, eventPoint.position.y)
        }
    }
    Keys.onMenuPressed: event => {
        field.openEditMenu(field.cursorRectangle.x, field.height)
        event.accepted = true
    }
    Keys.onPressed: event => {
        if (event.key === Qt.Key_F10 && (event.modifiers & Qt.ShiftModifier)) {
            field.openEditMenu(field.cursorRectangle.x, field.height)
            event.accepted = true
        }
    }

    Menu {
        id: editMenu
        objectName: "editMenu"
        MenuItem {
            objectName: "editCut"
            text: L.editCut
            enabled: !field.masked && !field.readOnly && field.selectedText.length > 0
            onTriggered: field.cut()
            Accessible.onPressAction: triggered()
        }
        MenuItem {
            objectName: "editCopy"
            text: L.editCopy
            enabled: !field.masked && field.selectedText.length > 0
            onTriggered: field.copy()
            Accessible.onPressAction: triggered()
        }
        MenuItem {
            objectName: "editPaste"
            text: L.editPaste
            enabled: !field.readOnly && field.canPaste
            onTriggered: field.paste()
            Accessible.onPressAction: triggered()
        }
        MenuSeparator {}
        MenuItem {
            objectName: "editSelectAll"
            text: L.editSelectAll
            enabled: field.text.length > 0
            onTriggered: field.selectAll()
            Accessible.onPressAction: triggered()
        }
        onClosed: field.focusTarget.forceActiveFocus()
    }
}
