import QtQuick
import QtQuick.Controls.Basic
import Kestrand.Theme
import Kestrand.State

// The root view: one window titled "Kestrand" holding AppShell, in the theme and language
// the settings ask for. The window controller sizes, places and shows it.
ApplicationWindow {
    id: root
    required property FrameModel frame
    required property ShellModel shell

    title: frame.title
    visible: false
    width: 1100
    height: 780
    color: Theme.background
    font: Theme.font

    palette.window: Theme.background
    palette.windowText: Theme.ink
    palette.base: Theme.panel
    palette.alternateBase: Theme.card
    palette.text: Theme.ink
    palette.button: Theme.panel
    palette.buttonText: Theme.ink
    palette.brightText: Theme.background
    palette.highlight: Theme.ink
    palette.highlightedText: Theme.background
    palette.placeholderText: Theme.muted
    palette.toolTipBase: Theme.ink
    palette.toolTipText: Theme.background
    palette.light: Theme.card
    palette.midlight: Theme.panel
    palette.mid: Theme.line
    palette.dark: Theme.muted
    palette.shadow: Theme.line

    Binding {
        target: Theme
        property: "mode"
        value: root.frame.themeMode
    }
    Binding {
        target: Theme
        property: "languageCode"
        value: root.frame.languageCode
    }

    AppShell {
        anchors.fill: parent
        shell: root.shell
    }
}
