import QtQuick
import QtTest
import Kestrand.Screens

// The status bar's summary, the update entry, the banner and the update dialog.
TestCase {
    id: testCase
    name: "StatusBar"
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

    function makeShell(screen) {
        harness.reset(screen)
        const shell = createTemporaryObject(shellComponent, testCase)
        verify(shell)
        waitForRendering(shell)
        return shell
    }

    function test_summary_data() {
        return [
            { tag: "no accounts", states: [], text: "No accounts", color: "muted" },
            { tag: "protecting, error, idle", states: ["protecting", "error", "idle"], text: "Protection is partial · 1 of 3", color: "danger" },
            { tag: "two idle, the first without keys", states: ["idle", "connecting"], text: "No API keys", color: "warn" },
            { tag: "one protecting, one idle", states: ["protecting", "idle"], text: "Protection is on · 1 account", color: "ok" },
        ]
    }
    function test_summary(data) {
        const shell = makeShell("accounts")
        harness.setStates(data.states)
        compare(findChild(shell, "summaryText").text, data.text)
        compare(shell.shell.workspace.summaryColor, data.color)
        compare(findChild(shell, "summaryIcon").name, data.color === "ok" ? "verified_user" : "gpp_maybe")
    }

    function test_updateEntryOpensTheDialogAndThePage() {
        const shell = makeShell("update")
        const entry = findChild(shell, "updateEntry")
        verify(entry.visible)
        compare(findChild(entry, "updateText").text, "Version 1.4.2 is available")
        verify(!findChild(shell, "unsupportedBanner").visible)
        mouseClick(findChild(entry, "updateButton"))
        const dialog = findChild(shell, "updateDialog")
        tryCompare(dialog, "opened", true)
        verify(findChild(dialog, "positionsLine").visible)
        compare(dialog.openPositions, 2)
        verify(findChild(dialog, "notesBlock").visible)
        mouseClick(findChild(dialog, "cancelButton"))
        tryCompare(dialog, "opened", false)
        compare(harness.openedUrls, [])
        mouseClick(findChild(entry, "updateButton"))
        tryCompare(dialog, "opened", true)
        mouseClick(findChild(dialog, "openDownloadButton"))
        tryCompare(harness, "openedUrls", ["open https://example.invalid/kestrand/download"])
    }

    function test_dialogWithoutPositionsOrNotes() {
        const shell = makeShell("accounts")
        harness.setQuietUpdate("")
        shell.shell.workspace.requestUpdatePage()
        const dialog = findChild(shell, "updateDialog")
        tryCompare(dialog, "opened", true)
        verify(!findChild(dialog, "positionsLine").visible)
        verify(!findChild(dialog, "notesBlock").visible)
    }

    function test_unsupportedShowsTheBannerAndNoEntry() {
        const shell = makeShell("unsupported")
        const banner = findChild(shell, "unsupportedBanner")
        verify(banner.visible)
        verify(!findChild(shell, "updateEntry").visible)
        mouseClick(findChild(banner, "bannerUpdateButton"))
        tryCompare(findChild(shell, "updateDialog"), "opened", true)
    }

    function test_noUpdateNoEntry() {
        const shell = makeShell("accounts")
        verify(!findChild(shell, "updateEntry").visible)
        verify(!findChild(shell, "unsupportedBanner").visible)
    }
}
