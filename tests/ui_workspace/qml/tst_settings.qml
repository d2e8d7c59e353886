import QtQuick
import QtTest
import Kestrand.Screens

// The settings screen: the language picker and its note, the theme, the switches.
TestCase {
    id: testCase
    name: "Settings"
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
    function hintOf(shell, rowName) {
        const hint = findChild(findChild(shell, rowName), "settingHint")
        return hint.visible ? hint.text : ""
    }

    function test_systemLanguageAndTheMachineNote() {
        const shell = makeShell("settings")
        harness.setLocaleSetting("system")
        harness.setPreferredLocales(["de-DE"])
        const picker = findChild(shell, "languagePicker")
        tryCompare(picker, "displayText", "Wie im System · Deutsch")
        verify(hintOf(shell, "languageRow").length > 0)
        harness.setPreferredLocales(["ru-RU"])
        tryCompare(picker, "displayText", "Как в системе · Русский")
        compare(hintOf(shell, "languageRow"), "")
    }

    function test_choosingALanguage() {
        const shell = makeShell("settings")
        const picker = findChild(shell, "languagePicker")
        picker.activated(1)
        tryCompare(harness, "settingsCalls", ["locale en"])
        compare(picker.displayText, "English")
        compare(hintOf(shell, "languageRow"), "")
        picker.activated(3)
        tryCompare(picker, "displayText", "Українська")
        verify(hintOf(shell, "languageRow").length > 0)
    }

    function test_themeSegments() {
        const shell = makeShell("settings")
        const control = findChild(shell, "themeControl")
        compare(control.value, "light")
        const dark = control.children[0].children[1]
        mouseClick(dark)
        tryCompare(harness, "settingsCalls", ["themeMode dark"])
        compare(control.value, "dark")
        mouseClick(dark)
        compare(harness.settingsCalls, ["themeMode dark"])
    }

    function test_switchesWriteThroughTheCommands() {
        const shell = makeShell("settings")
        mouseClick(findChild(shell, "traySwitch"))
        mouseClick(findChild(shell, "notificationsSwitch"))
        mouseClick(findChild(shell, "autostartSwitch"))
        tryCompare(harness, "settingsCalls", ["minimizeToTray off", "notifications off", "autostart on"])
        compare(findChild(shell, "notificationsSwitch").checked, false)
    }

    function test_startAtLoginUnavailable() {
        const shell = makeShell("settings_unavailable")
        const toggle = findChild(shell, "autostartSwitch")
        compare(toggle.enabled, false)
        compare(toggle.checked, true)
        mouseClick(toggle)
        compare(harness.settingsCalls, [])
        compare(hintOf(shell, "autostartRow"), "Not available on this system — missing permissions. Add the app to startup manually.")
    }
}
