import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kestrand.Theme
import Kestrand.L10n
import Kestrand.Controls

// The account menu: rename, and remove in the danger colour. Dismissing it does nothing.
Menu {
    id: menu
    property string accountId
    signal renameChosen(string accountId)
    signal removeChosen(string accountId)
    // Where the keyboard focus goes back to when the menu is dismissed (a chosen entry
    // opens a dialog, which takes the focus and gives it back itself).
    property Item returnFocus: null
    property bool _chosen: false

    onAboutToShow: _chosen = false
    onOpened: {
        if (returnFocus) {
            // Opened from the keyboard: the first entry is highlighted and takes the keys.
            currentIndex = 0
            itemAt(0).forceActiveFocus(Qt.TabFocusReason)
        }
    }
    onClosed: {
        const target = returnFocus
        returnFocus = null
        if (target && target.visible && !_chosen)
            target.forceActiveFocus(Qt.OtherFocusReason)
    }

    modal: true
    dim: false
    padding: 4
    background: Rectangle {
        implicitWidth: 200
        radius: 8
        color: Theme.card
        border.color: Theme.line
    }

    component Entry: MenuItem {
        id: entry
        property string iconName
        property color tint: Theme.ink
        implicitHeight: 36
        contentItem: RowLayout {
            spacing: 10
            Icon {
                name: entry.iconName
                size: 18
                color: entry.tint
            }
            Label {
                Layout.fillWidth: true
                text: entry.text
                color: entry.tint
                elide: Text.ElideRight
            }
        }
        background: Rectangle {
            radius: 6
            color: entry.highlighted ? Theme.panel : "transparent"
        }
        Accessible.name: text
        Accessible.onPressAction: triggered()
        // Enter chooses the highlighted entry too (buttons take only Space).
        Keys.onReturnPressed: {
            entry.triggered()
            menu.dismiss()
        }
        Keys.onEnterPressed: {
            entry.triggered()
            menu.dismiss()
        }
    }

    Entry {
        objectName: "menuRename"
        text: L.accountRename
        iconName: "drive_file_rename_outline"
        onTriggered: {
            menu._chosen = true
            menu.renameChosen(menu.accountId)
        }
    }
    Entry {
        objectName: "menuRemove"
        text: L.accountRemove
        iconName: "delete"
        tint: Theme.danger
        onTriggered: {
            menu._chosen = true
            menu.removeChosen(menu.accountId)
        }
    }
}
