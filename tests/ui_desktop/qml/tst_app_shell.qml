import QtQuick
import QtTest
import Kestrand.Screens
import Kestrand.Theme
import Kestrand.Testing

// The TestCase item itself is never visible; screens go into this container.
Item {
    id: container
    width: 1100
    height: 780

    TestCase {
        id: testCase
        name: "AppShell"
        when: windowShown

        Component {
            id: shellComponent
            AppShell {
                width: 1100
                height: 780
                shell: TestState.shell
            }
        }
        Component {
            id: rootComponent
            TallowinApp {
                frame: TestState.frame
                shell: TestState.shell
            }
        }

        function init() {
            TestState.reset()
        }

        function test_emptyWorkspaceOffersToAddTheFirstAccount() {
            const view = createTemporaryObject(shellComponent, container)
            const empty = findChild(view, "emptyState")
            verify(empty.visible)
            compare(findChild(view, "summaryText").text, "No accounts")
            const button = findChild(view, "emptyAddButton")
            mouseClick(button)
            tryCompare(findChild(view, "accountsList"), "count", 1)
            tryVerify(() => findChild(view, "accountCard") !== null)
            verify(TestState.shell.card.hasAccount)
        }

        function test_accountsShowInTheSidebarAndTheStatusLine() {
            const view = createTemporaryObject(shellComponent, container)
            TestState.showScreen("accounts")
            const list = findChild(view, "accountsList")
            tryCompare(list, "count", 6)
            verify(!findChild(view, "emptyState").visible)
            tryVerify(() => findChild(view, "accountCard") !== null)
            compare(TestState.shell.card.accountId, TestState.shell.workspace.selectedId)
            compare(findChild(view, "summaryText").text, "Protection is partial · 1 of 6")
        }

        function test_sidebarTurnsCompactBelow900() {
            const view = createTemporaryObject(shellComponent, container)
            const sidebar = findChild(view, "sidebar")
            compare(sidebar.compact, false)
            view.width = 860
            compare(sidebar.compact, true)
            tryVerify(() => sidebar.width < 100)
        }

        function test_languageChangesReachTheScreenAtOnce() {
            const view = createTemporaryObject(shellComponent, container)
            const status = findChild(view, "summaryText")
            TestState.setLanguage("de")
            compare(status.text, "Keine Konten")
            TestState.setLanguage("ja")
            compare(status.text, "アカウントなし")
        }

        function test_aWindowBesideTheGuardOnlyShowsAndOffersToTakeOver() {
            TestState.showScreen("accounts")
            const root = createTemporaryObject(rootComponent, container)
            const banner = findChild(root.header, "guardBanner")
            verify(!banner.visible)
            TestState.setGuarded(true)
            verify(banner.visible)
            tryVerify(() => !findChild(root.contentItem, "accountsList").enabled)
            const button = findChild(root.header, "takeOverButton")
            compare(button.text, "Take over")
            mouseClick(button)
            verify(TestState.frame.takingOver)
            compare(button.text, "Taking over…")
            verify(!button.enabled)
            TestState.setGuarded(false)
            verify(!banner.visible)
            verify(findChild(root.contentItem, "accountsList").enabled)
        }

        function test_rootIsTitledKestrandAndFollowsTheThemeMode() {
            const root = createTemporaryObject(rootComponent, container)
            compare(root.title, "Kestrand")
            compare(Theme.dark, false)
            TestState.setThemeMode("dark")
            compare(Theme.dark, true)
            tryCompare(root, "color", "#14120b", 1000)
            TestState.setThemeMode("light")
            tryCompare(root, "color", "#f7f6f3", 1000)
        }
    }
}
