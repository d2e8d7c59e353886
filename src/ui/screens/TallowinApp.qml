import QtQuick
import QtQuick.Controls.Basic
import Kestrand.Theme
import Kestrand.L10n
import Kestrand.State
import Kestrand.Controls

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

    // The try-it profile (scripts/run) says so above every screen, and so does a headless
    // guard that holds the profile while this window only shows it.
    header: Column {
        Rectangle {
            width: parent.width
            visible: root.frame.tryIt
            implicitHeight: visible ? tryItText.implicitHeight + 16 : 0
            color: Theme.warn

            Label {
                id: tryItText
                anchors.fill: parent
                anchors.leftMargin: 16
                anchors.rightMargin: 16
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: L.tryItBanner
                color: Theme.background
                font.bold: true
                Accessible.role: Accessible.AlertMessage
                Accessible.name: text
            }
        }
        Rectangle {
            objectName: "guardBanner"
            width: parent.width
            visible: root.frame.guarded
            implicitHeight: visible ? guardRow.implicitHeight + 16 : 0
            color: Theme.card

            Row {
                id: guardRow
                anchors.centerIn: parent
                width: Math.min(implicitWidth, parent.width - 32)
                spacing: 16

                Label {
                    width: Math.min(implicitWidth, guardRow.parent.width - 32 - takeOverButton.width
                                    - guardRow.spacing)
                    anchors.verticalCenter: parent.verticalCenter
                    wrapMode: Text.Wrap
                    text: L.guardBanner
                    color: Theme.ink
                    Accessible.role: Accessible.AlertMessage
                    Accessible.name: text
                }
                FilledButton {
                    id: takeOverButton
                    objectName: "takeOverButton"
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.frame.takingOver ? L.guardTakingOver : L.guardTakeOver
                    enabled: !root.frame.takingOver
                    busy: root.frame.takingOver
                    onClicked: root.frame.takeOver()
                }
            }
        }
    }

    AppShell {
        anchors.fill: parent
        shell: root.shell
        // Nothing here may change the profile while the guard owns it.
        enabled: !root.frame.guarded
    }
}
