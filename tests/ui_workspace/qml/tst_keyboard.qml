import QtQuick
import QtQuick.Controls.Basic
import QtTest
import Kestrand.Screens

// Everything a mouse does, done with the keyboard alone: no pointer event in this file.
TestCase {
    id: testCase
    name: "Keyboard"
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
    SignalSpy {
        id: quitSpy
        target: harness.shell
        signalName: "quitRequested"
    }

    function makeShell(screen) {
        harness.reset(screen)
        const shell = createTemporaryObject(shellComponent, testCase)
        verify(shell)
        waitForRendering(shell)
        testCase.forceActiveFocus()
        return shell
    }
    function named(shell, name) {
        const item = findChild(shell, name)
        verify(item, "no item named " + name)
        return item
    }
    function focused() {
        return testCase.Window.activeFocusItem
    }
    function isInside(item, ancestor) {
        for (let p = item; p; p = p.parent) {
            if (p === ancestor)
                return true
        }
        return false
    }
    // Presses Tab (or Shift+Tab) until the focus is on `target` (or inside it).
    function tabTo(target, backwards) {
        for (let i = 0; i < 80; ++i) {
            if (focused() && isInside(focused(), target))
                return
            keyClick(Qt.Key_Tab, backwards ? Qt.ShiftModifier : Qt.NoModifier)
        }
        fail("Tab never reached " + target.objectName + "; focus on " + focused())
    }
    function typeText(text) {
        for (let i = 0; i < text.length; ++i)
            keyClick(text[i])
    }
    function ringOf(item) {
        const ring = findChild(item, "focusRing")
        verify(ring, "no focus ring in " + item.objectName)
        return ring
    }

    function test_theWholeFlowWithoutAPointer() {
        const shell = makeShell("empty")
        quitSpy.clear()

        // Add an account, then a second one.
        tabTo(named(shell, "addAccountButton"))
        verify(ringOf(named(shell, "addAccountButton")).visible)
        keyClick(Qt.Key_Space)
        tryCompare(harness, "accountCalls", ["add Bybit/Bybit"])
        tabTo(named(shell, "addAccountButton"))
        keyClick(Qt.Key_Space)
        tryCompare(harness, "accountCalls", ["add Bybit/Bybit", "add Bybit/Bybit 2"])

        // The list is one tab stop; the arrows move the selection.
        const list = named(shell, "accountsList")
        tryCompare(list, "count", 2)
        tabTo(list)
        const second = harness.selectedId()
        keyClick(Qt.Key_Up)
        verify(harness.selectedId() !== second)
        keyClick(Qt.Key_Down)
        compare(harness.selectedId(), second)
        verify(ringOf(list.currentItem).visible)

        // Enter opens the card; the keys go in and are tested.
        keyClick(Qt.Key_Return)
        const card = named(shell, "accountCard")
        tryVerify(() => isInside(focused(), card))
        tabTo(named(card, "apiKeyField"))
        typeText("KEY1")
        keyClick(Qt.Key_Tab)
        compare(focused().objectName, "apiSecretBox")
        typeText("SEC1")
        tabTo(named(card, "testButton"))
        keyClick(Qt.Key_Space)
        tryCompare(harness, "cardCalls", ["saveCredentials:" + second + ":KEY1:SEC1:demo"])

        // The exchange answers with a position; a ceiling under it asks before cutting.
        harness.connectWithPosition(second, "1500")
        const positionField = named(shell, "positionField")
        tryVerify(() => named(shell, "protectionContent").enabled)
        tabTo(positionField, true)
        typeText("1000")
        keyClick(Qt.Key_Return)
        const cut = findChild(card, "cutDialog") || named(shell, "cutDialog")
        tryCompare(cut, "opened", true)
        tryCompare(focused(), "objectName", "cutCancel")
        tabTo(findChild(cut.contentItem, "cutApply"))
        keyClick(Qt.Key_Space)
        tryVerify(() => harness.cardCalls.some(call => call.startsWith("updateLimits:" + second)),
                  5000, "limits not applied: " + harness.cardCalls)
        tryCompare(cut, "opened", false)

        // The settings, another language, and quit.
        const entry = named(shell, "settingsEntry")
        tabTo(entry)
        verify(ringOf(entry).visible)
        keyClick(Qt.Key_Space)
        tryVerify(() => named(shell, "settingsPane").visible)
        const picker = named(shell, "languagePicker")
        tabTo(picker)
        keyClick(Qt.Key_Down)
        tryVerify(() => harness.settingsCalls.some(call => call.startsWith("locale ")))
        keyClick(Qt.Key_Q, Qt.ControlModifier)
        compare(quitSpy.count, 1)
    }

    function test_theListMovesOpensItsMenuAndReorders() {
        const shell = makeShell("accounts")
        harness.setLabels(["One", "Two", "Three"])
        const list = named(shell, "accountsList")
        tryCompare(list, "count", 3)
        tabTo(list)
        compare(harness.selectedId(), "a1")
        keyClick(Qt.Key_End)
        compare(harness.selectedId(), "a3")
        keyClick(Qt.Key_Home)
        compare(harness.selectedId(), "a1")
        // The focused row is what a screen reader hears.
        compare(focused().objectName, "accountRow")
        compare(focused().accountId, "a1")

        // Alt+Down moves the account itself, and the focus stays with it.
        keyClick(Qt.Key_Down, Qt.AltModifier)
        tryCompare(harness, "accountCalls", ["reorder a2,a1,a3"])
        tryCompare(list, "currentIndex", 1)
        compare(harness.selectedId(), "a1")

        // The menu key and Shift+F10 open the row's menu; Escape gives the focus back.
        const menu = named(shell, "accountMenu")
        keyClick(Qt.Key_Menu)
        tryCompare(menu, "opened", true)
        compare(menu.accountId, "a1")
        keyClick(Qt.Key_Escape)
        tryCompare(menu, "opened", false)
        tryVerify(() => isInside(focused(), list))
        keyClick(Qt.Key_F10, Qt.ShiftModifier)
        tryCompare(menu, "opened", true)

        // Rename from the menu with the keyboard: the dialog takes the focus, and gives it
        // back to the list when it closes.
        keyClick(Qt.Key_Return)
        const dialog = named(shell, "renameDialog")
        tryCompare(dialog, "opened", true)
        tryCompare(focused(), "objectName", "nameField")
        keyClick(Qt.Key_Escape)
        tryCompare(dialog, "opened", false)
        tryVerify(() => isInside(focused(), list))
        compare(harness.accountCalls, ["reorder a2,a1,a3"])
    }

    function test_dialogsTakeTheFocusEscapeClosesAndTheFocusComesBack() {
        const shell = makeShell("accounts")
        harness.setLabels(["One", "Two"])
        const entry = named(shell, "settingsEntry")
        tabTo(entry)
        const dialog = named(shell, "removeDialog")
        shell.shell.workspace.requestRemove("a2")
        tryCompare(dialog, "opened", true)
        // The safe button has the focus, so Space does not delete.
        tryCompare(focused(), "objectName", "cancelButton")
        verify(ringOf(focused()).visible)
        keyClick(Qt.Key_Escape)
        tryCompare(dialog, "opened", false)
        tryCompare(testCase.Window, "activeFocusItem", entry)
        compare(harness.accountCalls, [])
    }

    function test_theKeysHeaderOpensAndClosesFromTheKeyboard() {
        const shell = makeShell("accounts")
        harness.setLabels(["One"])
        harness.connectWithPosition("a1", "10")
        const header = named(shell, "apiKeysHeader")
        const body = named(shell, "apiKeysBody")
        tryVerify(() => !body.visible)  // stored keys: closed
        tabTo(header)
        verify(ringOf(header).visible)
        keyClick(Qt.Key_Space)
        tryVerify(() => body.visible)
        // Tab goes on into the body, and the card scrolls along.
        tabTo(named(shell, "testButton"))
        const flick = named(shell, "cardFlickable")
        const button = named(shell, "testButton")
        // Once the layout has settled.
        tryVerify(() => {
            const top = button.mapToItem(flick, 0, 0).y
            return top >= 0 && top + button.height <= flick.height
        }, 5000, "the focused button is off-screen: " + button.mapToItem(flick, 0, 0).y + " of "
                 + flick.height)
        keyClick(Qt.Key_Return)  // not a toggle key of the header
        tabTo(header, true)
        keyClick(Qt.Key_Return)
        tryVerify(() => !body.visible)
    }

    function test_textFieldsHaveTheEditMenu() {
        const shell = makeShell("accounts")
        harness.setLabels(["One"])
        const field = named(shell, "apiKeyField")
        if (!named(shell, "apiKeysBody").visible) {
            tabTo(named(shell, "apiKeysHeader"))
            keyClick(Qt.Key_Space)
            tryVerify(() => named(shell, "apiKeysBody").visible)
        }
        tabTo(field)
        typeText("abc")
        keyClick(Qt.Key_A, Qt.ControlModifier)
        keyClick(Qt.Key_Menu)
        const menu = findChild(field, "editMenu") || field.editMenu
        tryCompare(menu, "opened", true)
        const labels = []
        for (let i = 0; i < menu.count; ++i) {
            const item = menu.itemAt(i)
            if (item && item.text)
                labels.push(item.text)
        }
        compare(labels, ["Cut", "Copy", "Paste", "Select all"])
        keyClick(Qt.Key_Escape)
        tryCompare(menu, "opened", false)
        // The secret's menu never offers to copy it out.
        keyClick(Qt.Key_Tab)
        typeText("secret")
        keyClick(Qt.Key_A, Qt.ControlModifier)
        keyClick(Qt.Key_F10, Qt.ShiftModifier)
        const secretMenu = named(shell, "apiSecretField").editMenu
        tryCompare(secretMenu, "opened", true)
        verify(!secretMenu.itemAt(0).enabled)  // cut
        verify(!secretMenu.itemAt(1).enabled)  // copy
        verify(secretMenu.itemAt(3).enabled)  // select all
        keyClick(Qt.Key_Escape)
    }

    function test_enterOnDiscardDiscards() {
        const shell = makeShell("card_dirty")
        const discard = named(shell, "discardButton")
        tryVerify(() => discard.enabled)
        tabTo(discard)
        keyClick(Qt.Key_Return)
        tryVerify(() => !discard.enabled)  // the draft is gone
        verify(!harness.cardCalls.some(call => call.startsWith("updateLimits")), harness.cardCalls)
        verify(!findChild(named(shell, "accountCard"), "cutDialog").opened)
    }

    function test_themeSegmentsAreOneStopChosenWithArrows() {
        const shell = makeShell("settings")
        const control = named(shell, "themeControl")
        tabTo(control)
        const start = harness.settingsCalls.length
        keyClick(control.value === "light" ? Qt.Key_Left : Qt.Key_Right)
        tryVerify(() => harness.settingsCalls.length === start + 1)
        verify(harness.settingsCalls[start].startsWith("themeMode "))
        verify(ringOf(focused()).visible)
        // One tab stop: Tab leaves the group.
        keyClick(Qt.Key_Tab)
        verify(!isInside(focused(), control))
        // Switches show the focus too, and Space turns them.
        const traySwitch = named(shell, "traySwitch")
        tabTo(traySwitch)
        verify(ringOf(traySwitch).visible)
        const before = harness.settingsCalls.length
        keyClick(Qt.Key_Space)
        tryVerify(() => harness.settingsCalls.length === before + 1)
    }
}
