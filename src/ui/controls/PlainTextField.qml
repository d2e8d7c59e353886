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

    component EditItem: MenuItem {
        id: item
        implicitHeight: 34
        contentItem: Label {
            leftPadding: 6
            text: item.text
            color: item.enabled ? Theme.ink : Theme.muted
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            radius: 6
            color: item.highlighted ? Theme.panel : "transparent"
        }
        Accessible.name: text
        Accessible.onPressAction: triggered()
        // Enter chooses the highlighted entry too (buttons take only Space).
        Keys.onReturnPressed: {
            item.triggered()
            item.menu.dismiss()
        }
        Keys.onEnterPressed: {
            item.triggered()
            item.menu.dismiss()
        }
    }

    Menu {
        id: editMenu
        objectName: "editMenu"
        padding: 4
        background: Rectangle {
            implicitWidth: 180
            radius: 8
            color: Theme.card
            border.color: Theme.line
        }
        EditItem {
            objectName: "editCut"
            text: L.editCut
            enabled: !field.masked && !field.readOnly && field.selectedText.length > 0
            onTriggered: field.cut()
        }
        EditItem {
            objectName: "editCopy"
            text: L.editCopy
            enabled: !field.masked && field.selectedText.length > 0
            onTriggered: field.copy()
        }
        EditItem {
            objectName: "editPaste"
            text: L.editPaste
            enabled: !field.readOnly && field.canPaste
            onTriggered: field.paste()
        }
        MenuSeparator {
            contentItem: Rectangle {
                implicitHeight: 1
                color: Theme.line
            }
        }
        EditItem {
            objectName: "editSelectAll"
            text: L.editSelectAll
            enabled: field.text.length > 0
            onTriggered: field.selectAll()
        }
        onClosed: field.focusTarget.forceActiveFocus()
    }
}
