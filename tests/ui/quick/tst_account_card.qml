import QtQuick
import QtQuick.Controls.Basic
import QtTest
import Kestrand.Screens
import Kestrand.State

Item {
    id: root
    width: 1000
    height: 760

    Component {
        id: paneComponent
        AccountCardPane {
            anchors.fill: parent
            cardModel: bench.card
        }
    }

    TestCase {
        id: test
        name: "AccountCard"
        when: windowShown

        property var pane: null

        function init() {
            pane = createTemporaryObject(paneComponent, root)
            verify(pane)
        }
        function cleanup() {
            bench.hold(false)
            bench.release()
        }

        function start(scenario) {
            bench.show(scenario)
            tryVerify(() => findChild(pane, "accountCard") !== null)
            waitForRendering(pane)
        }
        function item(name, parent) {
            const found = findChild(parent || pane, name)
            verify(found, "no item named " + name)
            return found
        }
        function field(which) {
            return item("limitInput", item(which))
        }
        function status(which) {
            return item("limitStatus", item(which))
        }
        function type(text) {
            for (const c of text)
                keyClick(c)
        }
        function focusField(which) {
            const input = field(which)
            mouseClick(input)
            tryVerify(() => input.activeFocus)
            return input
        }
        function updateCalls() {
            return bench.calls().filter(c => c.startsWith("updateLimits:"))
        }

        function test_typingMarksTheFieldAndEnablesApply() {
            start("empty_limits")
            const apply = item("applyButton")
            verify(!apply.enabled)
            focusField("positionField")
            type("2500")
            compare(field("positionField").text, "2500")
            compare(status("positionField").text, "Not applied")
            verify(apply.enabled)
            verify(item("discardButton").enabled)
            verify(item("dirtyNotice").text.length > 0)
            compare(bench.card.protection.borderTone, "warn")
        }

        function test_deletingTheTextClearsThatCeiling() {
            start("protecting")
            const input = focusField("positionField")
            compare(input.text, "1000")
            input.selectAll()
            keyClick(Qt.Key_Backspace)
            compare(input.text, "")
            compare(status("positionField").text, "Not applied")
            mouseClick(item("applyButton"))
            compare(updateCalls().length, 1)
            verify(updateCalls()[0].endsWith(":none:250:on"), updateCalls()[0])
        }

        function test_applyOverPositionsAsksFirst() {
            start("positions")
            focusField("positionField")
            field("positionField").selectAll()
            type("1000")
            keyClick(Qt.Key_Return)
            const dialog = item("protectionSection").cutDialog
            tryVerify(() => dialog.opened)
            compare(item("cutBody", dialog.contentItem).text,
                    "It will cut 1 position at market by about 500.00 USDT.")
            verify(!item("cutOrders", dialog.contentItem).visible)
            mouseClick(item("cutCancel", dialog.contentItem))
            tryVerify(() => !dialog.visible)
            compare(updateCalls().length, 0)
            verify(bench.card.protection.dirty)

            mouseClick(item("applyButton"))
            tryVerify(() => dialog.opened)
            mouseClick(item("cutApply", dialog.contentItem))
            tryVerify(() => !dialog.visible)
            compare(updateCalls().length, 1)
            verify(updateCalls()[0].endsWith(":1000:none:on"), updateCalls()[0])
        }

        function test_applyWithTheSwitchOffAsksNothing() {
            start("positions")
            mouseClick(item("protectionSwitch"))
            verify(!bench.card.protection.switchOn)
            focusField("positionField")
            field("positionField").selectAll()
            type("1000")
            keyClick(Qt.Key_Return)
            verify(!item("protectionSection").cutDialog.opened)
            compare(updateCalls().length, 1)
            verify(updateCalls()[0].endsWith(":1000:none:off"), updateCalls()[0])
        }

        function test_onlyOrdersOverTheCeilingAskNothing() {
            start("orders")
            focusField("entryField")
            field("entryField").selectAll()
            type("100")
            keyClick(Qt.Key_Enter, Qt.KeypadModifier)
            verify(!item("protectionSection").cutDialog.opened)
            compare(updateCalls().length, 1)
            verify(updateCalls()[0].endsWith(":none:100:on"), updateCalls()[0])
        }

        function test_tabReachesTheDailyLossFieldAndEnterSavesIt() {
            start("protecting")
            const loss = field("dailyLossField")
            compare(loss.text, "")
            compare(status("dailyLossField").text, "Empty — limit is off")
            compare(loss.Accessible.name, "Max daily loss")
            compare(loss.Accessible.description, "Empty — limit is off")
            focusField("entryField")
            keyClick(Qt.Key_Tab)
            tryVerify(() => loss.activeFocus)
            type("300")
            compare(status("dailyLossField").text, "Not applied")
            compare(loss.Accessible.description, "Not applied")
            keyClick(Qt.Key_Return)
            compare(updateCalls().length, 1)
            verify(updateCalls()[0].endsWith(":1000:250:on:loss:300"), updateCalls()[0])
        }

        function test_escapeRestoresTheAppliedValueDespiteFocus() {
            start("protecting")
            const input = focusField("positionField")
            input.selectAll()
            type("2500")
            compare(input.text, "2500")
            keyClick(Qt.Key_Escape)
            verify(input.activeFocus)
            compare(input.text, "1000")
            compare(status("positionField").text, "Limit active")
            verify(!bench.card.protection.dirty)
        }

        function test_limitsArrivingWhileTypingKeepTheText() {
            start("protecting")
            const input = focusField("positionField")
            input.selectAll()
            type("25")
            bench.publishLimits("3000", "40")
            waitForRendering(pane)
            compare(input.text, "25")
            verify(input.activeFocus)
            compare(status("positionField").text, "Not applied")
        }

        function test_withoutKeysEnterDoesNothingAndEnterApiKeysOpensTheSection() {
            start("no_keys")
            const input = field("positionField")
            mouseClick(input)
            verify(!input.activeFocus)
            verify(!item("protectionSwitch").checked)
            keyClick(Qt.Key_Return)
            compare(updateCalls().length, 0)

            const keys = bench.card.apiKeys
            verify(keys.expanded)
            const header = item("apiKeysHeader")
            scrollToBottom()
            mouseClick(header)
            tryVerify(() => !keys.expanded)
            item("cardFlickable").contentY = 0
            waitForRendering(pane)
            mouseClick(item("openKeysButton"))
            verify(keys.expanded)
            tryVerify(() => item("cardFlickable").contentY > 0)
            compare(bench.card.keysOpenRequests, 1)
        }

        function scrollToBottom() {
            const flick = item("cardFlickable")
            flick.contentY = Math.max(0, flick.contentHeight - flick.height)
            waitForRendering(pane)
        }
        function openKeysBody() {
            if (!bench.card.apiKeys.expanded) {
                scrollToBottom()
                mouseClick(item("apiKeysHeader"))
                tryVerify(() => bench.card.apiKeys.expanded)
            }
            tryCompare(item("apiKeysBody"), "opacity", 1)
            scrollToBottom()
        }

        function test_doubleClickOnTestConnectionStartsOneOperation() {
            start("protecting")
            openKeysBody()
            mouseClick(item("apiKeyField"))
            type("key")
            mouseClick(item("apiSecretField"))
            type("secret")
            bench.hold(true)
            mouseDoubleClickSequence(item("testButton"))
            verify(bench.card.apiKeys.busy)
            compare(bench.calls().length, 1)
            verify(bench.calls()[0].startsWith("saveCredentials:"), bench.calls()[0])
            verify(!item("apiKeyField").enabled)
            bench.release()
            tryVerify(() => !bench.card.apiKeys.busy)
            compare(bench.calls().length, 1)
            // A failed or pending test keeps what was typed.
            compare(item("apiKeyField").text, "key")
        }

        function test_successfulTestClosesAndClears() {
            start("connecting")
            openKeysBody()
            mouseClick(item("apiKeyField"))
            type(" key ")
            mouseClick(item("apiSecretField"))
            type("secret")
            mouseClick(item("demoBox"))
            mouseClick(item("testButton"))
            tryCompare(bench.calls(), "length", 1)
            compare(bench.calls()[0].split(":").slice(2).join(":"), "key:secret:live")
            bench.publishConnected()
            tryVerify(() => !bench.card.apiKeys.expanded)
            compare(item("apiKeyField").text, "")
            compare(item("apiSecretField").text, "")
            tryVerify(() => !item("apiKeysBody").visible)
        }
    }
}
