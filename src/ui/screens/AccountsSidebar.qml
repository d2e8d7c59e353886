import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kestrand.Theme
import Kestrand.L10n
import Kestrand.State
import Kestrand.Controls

// The accounts in the user's order under the add button. Rows select on click, open the
// account menu on a right click or from their menu button, and reorder by dragging the
// whole row once the pointer has moved more than the slop.
Rectangle {
    id: sidebar
    required property WorkspaceState workspace
    property bool compact: false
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
            ScrollBar.vertical: ScrollBar {
                policy: list.contentHeight > list.height ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
            }
            Accessible.role: Accessible.List
            Accessible.name: L.accountMenu

            delegate: AccountRow {
                width: ListView.view.width - (list.contentHeight > list.height ? 10 : 0)
                x: 0
                compact: sidebar.compact
                selected: accountId === sidebar.workspace.selectedId
                dragSlop: sidebar.dragSlop
                onSelectRequested: sidebar.workspace.select(accountId)
                onMenuRequested: (item, px, py) => sidebar.openMenu(accountId, item, px, py)
                onDragStarted: list.dragFrom = index
                onDragMoved: centre => {
                    let target = list.indexAt(10, centre)
                    if (target < 0)
                        target = centre < 0 ? 0 : list.count - 1
                    list.dragTo = target
                }
                onDropped: {
                    const from = list.dragFrom
                    const to = list.dragTo < 0 ? from : list.dragTo
                    list.dragFrom = -1
                    list.dragTo = -1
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
