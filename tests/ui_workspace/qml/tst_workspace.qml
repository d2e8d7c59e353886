import QtQuick
import QtQuick.Controls.Basic
import QtTest
import Kestrand.Screens

// The workspace's flows: add, select, rename, remove, sections, compact layout, reorder.
TestCase {
    id: testCase
    name: "Workspace"
    when: windowShown
    visible: true
    width: 1100
    height: 780

    Component {
        id: shellComponent
        AppShell {
            shell: harness.shell
            width: 1100
            height: 780
        }
    }

    function makeShell(screen, width) {
        harness.reset(screen)
        const shell = createTemporaryObject(shellComponent, testCase, { width: width || 1100 })
        verify(shell)
        waitForRendering(shell)
        return shell
    }
    function rows(shell) {
        const list = findChild(shell, "accountsList")
        tryVerify(() => list.count > 0 && list.itemAtIndex(list.count - 1) !== null, 5000, "rows not created")
        const result = []
        for (let i = 0; i < list.count; ++i)
            result.push(list.itemAtIndex(i))
        return result
    }
    function named(shell, name) {
        const item = findChild(shell, name)
        verify(item, "no item named " + name)
        return item
    }

    function test_addTakesTheFirstFreeLabelAndSelectsIt() {
        const shell = makeShell("accounts")
        harness.setLabels(["Bybit", "Bybit 2", "Bybit 4"])
        named(shell, "settingsEntry").clicked()
        mouseClick(named(shell, "addAccountButton"))
        tryCompare(harness, "accountCalls", ["add Bybit/Bybit 3"])
        const pane = named(shell, "accountPane")
        tryCompare(pane.workspace, "selectedLabel", "Bybit 3")
        tryCompare(pane.cardModel, "accountId", pane.workspace.selectedId)
        verify(named(shell, "accountPane").visible)
    }

    function test_emptyStateOffersToAdd() {
        const shell = makeShell("empty")
        verify(named(shell, "emptyState").visible)
        mouseClick(named(shell, "emptyAddButton"))
        tryCompare(harness, "accountCalls", ["add Bybit/Bybit"])
        verify(!named(shell, "emptyState").visible)
    }

    function test_renameTrimsAndIgnoresBlanks() {
        const shell = makeShell("accounts")
        harness.setLabels(["Main", "Other"])
        const row = rows(shell)[0]
        mouseClick(row, row.width / 2, row.height / 2, Qt.RightButton)
        const menu = named(shell, "accountMenu")
        tryCompare(menu, "opened", true)
        mouseClick(findChild(menu, "menuRename") || menu.itemAt(0))
        const dialog = named(shell, "renameDialog")
        tryCompare(dialog, "opened", true)
        const field = findChild(dialog, "nameField")
        compare(field.text, "Main")
        const save = findChild(dialog, "saveButton")
        // Blanks only: Save is off and Enter does nothing.
        field.selectAll()
        keyClick(Qt.Key_Space)
        keyClick(Qt.Key_Space)
        compare(save.enabled, false)
        keyClick(Qt.Key_Return)
        verify(dialog.opened)
        // Each keystroke turns Save back on.
        keyClick(Qt.Key_N)
        compare(save.enabled, true)
        keyClick(Qt.Key_Backspace)
        compare(save.enabled, false)
        field.text = "  New name  "
        keyClick(Qt.Key_Return)
        tryCompare(dialog, "opened", false)
        tryCompare(harness, "accountCalls", ["rename a1/New name"])
        tryCompare(rows(shell)[0], "label", "New name")

        // The unchanged label changes nothing.
        shell.shell.workspace.requestRename("a1")
        tryCompare(dialog, "opened", true)
        mouseClick(findChild(dialog, "saveButton"))
        tryCompare(dialog, "opened", false)
        compare(harness.accountCalls.length, 1)
    }

    function test_renameFieldStopsAtFortyCharacters() {
        const shell = makeShell("accounts")
        shell.shell.workspace.requestRename("a1")
        const dialog = named(shell, "renameDialog")
        tryCompare(dialog, "opened", true)
        const field = findChild(dialog, "nameField")
        field.text = ""
        for (let i = 0; i < 45; ++i)
            keyClick(Qt.Key_A)
        compare(field.text.length, 40)
        compare(findChild(dialog, "lengthCounter").text, "40/40")
        keyClick(Qt.Key_Escape)
        tryCompare(dialog, "opened", false)
        compare(harness.accountCalls, [])
    }

    function test_removingTheSelectedAccountSelectsTheFirst() {
        const shell = makeShell("accounts")
        harness.setLabels(["One", "Two", "Three"])
        mouseClick(rows(shell)[1])
        compare(harness.selectedId(), "a2")
        const dialog = named(shell, "removeDialog")

        // Cancel and a click outside do not remove.
        shell.shell.workspace.requestRemove("a2")
        tryCompare(dialog, "opened", true)
        compare(findChild(dialog, "dialogTitle").text, "Remove “Two”?")
        mouseClick(findChild(dialog, "cancelButton"))
        tryCompare(dialog, "opened", false)
        shell.shell.workspace.requestRemove("a2")
        tryCompare(dialog, "opened", true)
        mouseClick(shell, 5, 5)
        tryCompare(dialog, "opened", false)
        compare(harness.accountCalls, [])

        // Removing another account keeps the selection.
        shell.shell.workspace.requestRemove("a3")
        tryCompare(dialog, "opened", true)
        mouseClick(findChild(dialog, "deleteButton"))
        tryCompare(harness, "accountCalls", ["remove a3"])
        compare(harness.selectedId(), "a2")

        const row = rows(shell)[1]
        mouseClick(row, row.width / 2, row.height / 2, Qt.RightButton)
        const menu = named(shell, "accountMenu")
        tryCompare(menu, "opened", true)
        mouseClick(findChild(menu, "menuRemove") || menu.itemAt(1))
        tryCompare(dialog, "opened", true)
        mouseClick(findChild(dialog, "deleteButton"))
        tryCompare(harness, "accountCalls", ["remove a3", "remove a2"])
        compare(harness.selectedId(), "a1")
        tryCompare(named(shell, "accountPane").workspace, "selectedLabel", "One")
        tryCompare(named(shell, "accountPane").cardModel, "accountId", "a1")
    }

    function test_settingsEntryTogglesAndARowBringsTheCardBack() {
        const shell = makeShell("accounts")
        const entry = named(shell, "settingsEntry")
        mouseClick(entry)
        verify(named(shell, "settingsPane").visible)
        verify(!named(shell, "accountPane").visible)
        compare(entry.selected, true)
        mouseClick(entry)
        verify(named(shell, "accountPane").visible)
        verify(!named(shell, "settingsPane").visible)

        mouseClick(entry)
        mouseClick(rows(shell)[2])
        verify(named(shell, "accountPane").visible)
        compare(harness.selectedId(), "a3")

        mouseClick(entry)
        mouseClick(named(shell, "sectionClose"))
        verify(named(shell, "accountPane").visible)
    }

    function test_compactBelow900() {
        const shell = makeShell("accounts", 1100)
        const sidebar = named(shell, "sidebar")
        compare(sidebar.width, 320)
        // Shrinking the window, not only starting narrow, turns it compact.
        shell.width = 899
        waitForRendering(shell)
        compare(sidebar.width, 64)
        verify(findChild(rows(shell)[0], "rowInitials").visible)
        shell.width = 900
        waitForRendering(shell)
        compare(sidebar.width, 320)
        verify(!findChild(rows(shell)[0], "rowInitials").visible)
    }

    function test_compactMenuButtonOnlyOnTheSelectedRow() {
        const shell = makeShell("accounts", 860)
        const all = rows(shell)
        verify(all[0].menuButton() !== null)
        for (let i = 1; i < all.length; ++i)
            compare(all[i].menuButton(), null, "row " + i)
        // A right click on any row still opens the menu.
        mouseClick(all[3], all[3].width / 2, 10, Qt.RightButton)
        const menu = named(shell, "accountMenu")
        tryCompare(menu, "opened", true)
        compare(menu.accountId, "a4")
        keyClick(Qt.Key_Escape)
        tryCompare(menu, "opened", false)
        compare(harness.accountCalls, [])
        // The menu button opens it too.
        mouseClick(all[0].menuButton())
        tryCompare(menu, "opened", true)
        compare(menu.accountId, "a1")
    }

    function test_dragTheFirstRowBelowTheLast() {
        const shell = makeShell("accounts")
        harness.setLabels(["One", "Two", "Three"])
        const all = rows(shell)
        const first = all[0]
        const last = all[2]
        const list = named(shell, "accountsList")
        const start = first.mapToItem(list, first.width / 2, first.height / 2)
        const end = last.mapToItem(list, last.width / 2, last.height + 10)
        mousePress(list, start.x, start.y)
        mouseMove(list, start.x, start.y + 4)
        mouseMove(list, start.x, (start.y + end.y) / 2)
        verify(first.dragging)
        tryCompare(first, "scale", 1.02)
        mouseMove(list, end.x, end.y)
        mouseRelease(list, end.x, end.y)
        tryCompare(harness, "accountCalls", ["reorder a2,a3,a1"])
        tryVerify(() => rows(shell)[2].accountId === "a1" && rows(shell)[0].accountId === "a2")
    }

    function test_aDropInTheGapBetweenRowsLandsThere() {
        const shell = makeShell("accounts")
        harness.setLabels(["One", "Two", "Three", "Four"])
        const all = rows(shell)
        const list = named(shell, "accountsList")
        const first = all[0]
        // The dragged row's centre ends in the two pixels between the second and third rows.
        const start = first.mapToItem(list, first.width / 2, first.height / 2)
        const gap = all[2].mapToItem(list, 0, -1)
        mousePress(list, start.x, start.y)
        mouseMove(list, start.x, start.y + 20)
        mouseMove(list, start.x, gap.y)
        verify(first.dragging)
        mouseRelease(list, start.x, gap.y)
        // Next to the gap, on either side of it: not at the end of the list.
        tryVerify(() => harness.accountCalls.length === 1)
        verify(["reorder a2,a1,a3,a4", "reorder a2,a3,a1,a4"].indexOf(harness.accountCalls[0]) >= 0,
               harness.accountCalls[0])
    }

    function test_aLongListIsDraggedNotFlickedAndScrollsAlong() {
        const shell = makeShell("accounts")
        const labels = []
        for (let i = 1; i <= 30; ++i)
            labels.push("Account " + i)
        harness.setLabels(labels)
        const list = named(shell, "accountsList")
        tryVerify(() => list.count === 30 && list.contentHeight > list.height)
        const first = list.itemAtIndex(0)
        const start = first.mapToItem(list, first.width / 2, first.height / 2)
        mousePress(list, start.x, start.y)
        mouseMove(list, start.x, start.y + 6)
        mouseMove(list, start.x, start.y + 14)
        mouseMove(list, start.x, start.y + 30)
        verify(first.dragging, "the list took the drag for a flick")
        compare(list.contentY, 0)
        // Held at the bottom edge, the list scrolls on under the row.
        mouseMove(list, start.x, list.height - 8)
        tryVerify(() => list.contentY > 200, 5000)
        mouseRelease(list, start.x, list.height - 8)
        tryVerify(() => harness.accountCalls.length === 1)
        const order = harness.accountCalls[0].replace("reorder ", "").split(",")
        verify(order.indexOf("a1") > 12, "dropped at " + order.indexOf("a1"))
    }

    function test_labelsAreShownAsPlainText() {
        const shell = makeShell("accounts")
        harness.setLabels(["<b>x</b><i>y</i>", "Two"])
        const label = findChild(rows(shell)[0], "rowLabel")
        tryCompare(label, "text", "<b>x</b><i>y</i>")
        // Read as markup it would be "xy", some 16 pixels wide; as text, sixteen characters.
        verify(label.contentWidth > 60, "the label was read as markup: " + label.contentWidth)
    }

    function test_aShakyClickWithinTheSlopSelects() {
        const shell = makeShell("accounts")
        harness.setLabels(["One", "Two", "Three"])
        const row = rows(shell)[1]
        const list = named(shell, "accountsList")
        const p = row.mapToItem(list, row.width / 2, row.height / 2)
        mousePress(list, p.x, p.y)
        mouseMove(list, p.x + 6, p.y + 7)
        verify(!row.dragging)
        mouseRelease(list, p.x + 6, p.y + 7)
        compare(harness.selectedId(), "a2")
        compare(harness.accountCalls, [])
    }
}
