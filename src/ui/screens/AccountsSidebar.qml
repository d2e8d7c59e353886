import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kestrand.Theme
import Kestrand.L10n
import Kestrand.State
import Kestrand.Controls

// The accounts in the user's order under the add button. Rows select on click, open the
// account menu on a right click or from their menu button, and reorder by dragging the
// whole row once the pointer has moved more than the slop. For the keyboard the list is one
// tab stop: the arrows move the selection, Enter opens the card, the menu key or Shift+F10
// opens the row's menu and Alt+Up/Down move the account.
Rectangle {
    id: sidebar
    required property WorkspaceState workspace
    property bool compact: false
    readonly property alias list: list
    // Enter on a row: the card's first control takes the focus.
    signal openRequested
    // Pointer travel before a press on a row becomes a drag (mouse).
    readonly property int dragSlop: 10

    color: Theme.background

    Rectangle {
        anchors.right: parent.right
        width: 1
        height: parent.height
        color: Theme.line
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.rightMargin: 1
        spacing: 0

        OutlinedButton {
            id: addButton
            objectName: "addAccountButton"
            Layout.fillWidth: !sidebar.compact
            Layout.alignment: Qt.AlignHCenter
            Layout.margins: sidebar.compact ? 8 : 12
            text: L.accountAdd
            iconName: "add"
            display: sidebar.compact ? AbstractButton.IconOnly : AbstractButton.TextBesideIcon
            onClicked: sidebar.workspace.addAccount()
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: Theme.line
        }
        ListView {
            id: list
            objectName: "accountsList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: 6
            visible: sidebar.workspace.accountCount > 0
            clip: true
            spacing: 2
            interactive: dragFrom < 0
            boundsBehavior: Flickable.StopAtBounds
            model: sidebar.workspace.accounts
            property int dragFrom: -1
            property int dragTo: -1
            property Item dragRow: null
            property real dragCentre: 0

            // The row under a point of the content; in the gap between two rows the nearer
            // one, above the first row the first and below the last the last.
            function dropIndexAt(centre) {
                if (centre <= 0)
                    return 0
                if (centre >= contentHeight)
                    return count - 1
                for (let d = 0; d <= spacing + 1; ++d) {
                    const below = indexAt(10, centre + d)
                    if (below >= 0)
                        return below
                    const above = indexAt(10, centre - d)
                    if (above >= 0)
                        return above
                }
                return count - 1
            }
            // A dragged row near the top or bottom edge scrolls a long list along.
            Timer {
                interval: 30
                repeat: true
                running: list.dragFrom >= 0 && list.contentHeight > list.height
                onTriggered: {
                    if (!list.dragRow)
                        return
                    const y = list.dragRow.pointerViewY
                    const edge = 28
                    const top = list.originY
                    const bottom = list.originY + list.contentHeight - list.height
                    let next = list.contentY
                    if (y < edge)
                        next = Math.max(top, list.contentY - 8)
                    else if (y > list.height - edge)
                        next = Math.min(bottom, list.contentY + 8)
                    if (next !== list.contentY) {
                        list.contentY = next
                        list.dragRow.followScroll()
                    }
                }
            }
            activeFocusOnTab: true
            keyNavigationEnabled: false
            currentIndex: sidebar.workspace.selectedIndex
            onCurrentIndexChanged: {
                if (currentIndex >= 0)
                    positionViewAtIndex(currentIndex, ListView.Contain)
            }
            ScrollBar.vertical: ScrollBar {
                policy: list.contentHeight > list.height ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
                Accessible.name: L.accountsListName
            }
            Accessible.role: Accessible.List
            Accessible.name: L.accountsListName

            function openCurrentMenu() {
                const row = list.currentItem
                if (!row)
                    return
                const button = row.menuButton()
                if (button)
                    sidebar.openMenu(row.accountId, button)
                else
                    sidebar.openMenu(row.accountId, row, row.width / 2, row.height / 2)
            }
            Keys.onUpPressed: event => {
                if (event.modifiers & Qt.AltModifier)
                    sidebar.workspace.moveSelected(-1)
                else
                    sidebar.workspace.selectByOffset(-1)
            }
            Keys.onDownPressed: event => {
                if (event.modifiers & Qt.AltModifier)
                    sidebar.workspace.moveSelected(1)
                else
                    sidebar.workspace.selectByOffset(1)
            }
            Keys.onReturnPressed: sidebar.openRequested()
            Keys.onEnterPressed: sidebar.openRequested()
            Keys.onMenuPressed: list.openCurrentMenu()
            Keys.onPressed: event => {
                if (event.key === Qt.Key_F10 && (event.modifiers & Qt.ShiftModifier)) {
                    list.openCurrentMenu()
                } else if (event.key === Qt.Key_Home) {
                    sidebar.workspace.selectByOffset(-list.count)
                } else if (event.key === Qt.Key_End) {
                    sidebar.workspace.selectByOffset(list.count)
                } else if (event.key === Qt.Key_PageUp) {
                    sidebar.workspace.selectByOffset(-Math.max(1, Math.floor(list.height / 64)))
                } else if (event.key === Qt.Key_PageDown) {
                    sidebar.workspace.selectByOffset(Math.max(1, Math.floor(list.height / 64)))
                } else {
                    return
                }
                event.accepted = true
            }

            delegate: AccountRow {
                id: rowDelegate
                width: ListView.view.width - (list.contentHeight > list.height ? 10 : 0)
                x: 0
                compact: sidebar.compact
                selected: accountId === sidebar.workspace.selectedId
                // The current row holds the focus while the list has it, so a screen
                // reader hears the row, not the list.
                focus: ListView.isCurrentItem
                dragSlop: sidebar.dragSlop
                onSelectRequested: sidebar.workspace.select(accountId)
                onMenuRequested: (item, px, py) => sidebar.openMenu(accountId, item, px, py)
                onDragStarted: {
                    list.dragFrom = index
                    list.dragRow = rowDelegate
                }
                onDragMoved: centre => {
                    list.dragCentre = centre
                    list.dragTo = list.dropIndexAt(centre)
                }
                onDropped: {
                    const from = list.dragFrom
                    const to = list.dragTo < 0 ? from : list.dragTo
                    list.dragFrom = -1
                    list.dragTo = -1
                    list.dragRow = null
                    if (from >= 0 && to !== from)
                        sidebar.workspace.moveAccount(from, to)
                }
            }
        }
        Item {
            Layout.fillHeight: true
            visible: !list.visible
        }
    }

    AccountMenu {
        id: menu
        objectName: "accountMenu"
        onRenameChosen: accountId => sidebar.workspace.requestRename(accountId)
        onRemoveChosen: accountId => sidebar.workspace.requestRemove(accountId)
    }

    // The menu belongs to the sidebar, placed under the button or at the pointer: a row's
    // button may be replaced (compact switch) while the menu is open.
    function openMenu(accountId, item, px, py) {
        menu.accountId = accountId
        menu.returnFocus = list.activeFocus ? list : null
        if (px === undefined) {
            const p = item.mapToItem(sidebar, 0, item.height)
            menu.width = Math.max(menu.implicitWidth, item.width)
            menu.popup(sidebar, p.x, p.y)
        } else {
            const p = item.mapToItem(sidebar, px, py)
            menu.width = menu.implicitWidth
            menu.popup(sidebar, p.x, p.y)
        }
    }

    Connections {
        target: sidebar.workspace
        function onPopupsDismissed() {
            menuRequest.stop()
            menu.close()
        }
        function onAccountMenuRequested(accountId) {
            menuRequest.accountId = accountId
            menuRequest.attempts = 0
            menuRequest.tryOpen()
        }
    }

    // The rows of a list that has just arrived (or just become visible) exist only after
    // the next layout, so an asked-for menu waits for its row a few event-loop turns.
    Timer {
        id: menuRequest
        property string accountId
        property int attempts: 0
        interval: 0
        function tryOpen() {
            list.forceLayout()
            for (let i = 0; i < list.count; ++i) {
                const row = list.itemAtIndex(i)
                if (row && row.accountId === accountId) {
                    const button = row.menuButton()
                    if (button)
                        sidebar.openMenu(accountId, button)
                    else
                        sidebar.openMenu(accountId, row, row.width / 2, row.height / 2)
                    return
                }
            }
            if (++attempts < 20)
                start()
        }
        onTriggered: tryOpen()
    }
}
