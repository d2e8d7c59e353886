import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kestrand.Theme
import Kestrand.L10n
import Kestrand.State
import Kestrand.Controls

// The program-wide preferences. Every control shows the stored value and writes through the
// settings commands; nothing is kept here.
Flickable {
    id: screen
    required property SettingsForm settings

    contentWidth: width
    contentHeight: body.implicitHeight
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {
        Accessible.name: L.settingsTitle
    }

    ColumnLayout {
        id: body
        width: Math.min(screen.width - 48, 720)
        x: (screen.width - width) / 2
        spacing: 20

        Item {
            Layout.preferredHeight: 4
        }
        Label {
            Layout.fillWidth: true
            text: L.settingsTitle
            font.pixelSize: 22
            font.weight: Font.Bold
            color: Theme.ink
            elide: Text.ElideRight
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }

        SettingsGroup {
            Layout.fillWidth: true
            title: L.appearanceSection

            SettingsRow {
                objectName: "languageRow"
                label: L.language
                hint: screen.settings.machineNote ? L.languageMachineNote : ""
                LanguagePicker {
                    objectName: "languagePicker"
                    settings: screen.settings
                    width: Math.min(260, body.width - 32)
                }
            }
            SettingsRow {
                objectName: "themeRow"
                label: L.theme
                divider: true
                SegmentedControl {
                    objectName: "themeControl"
                    name: L.theme
                    model: [{ value: "system", text: L.themeSystem }, { value: "dark", text: L.themeDark }, { value: "light", text: L.themeLight }]
                    value: screen.settings.themeMode
                    onActivated: value => screen.settings.setThemeMode(value)
                }
            }
        }

        SettingsGroup {
            Layout.fillWidth: true
            title: L.systemSection

            SettingsRow {
                objectName: "trayRow"
                label: L.minimizeToTray
                hint: L.minimizeToTrayHint
                ToggleSwitch {
                    objectName: "traySwitch"
                    on: screen.settings.minimizeToTray
                    onToggledTo: value => screen.settings.setMinimizeToTray(value)
                    Accessible.name: L.minimizeToTray
                    Accessible.description: L.minimizeToTrayHint
                }
            }
            SettingsRow {
                objectName: "autostartRow"
                label: L.autoStart
                hint: screen.settings.autostartAvailable ? L.autoStartHint : L.autoStartUnavailable
                dimmed: !screen.settings.autostartAvailable
                divider: true
                ToggleSwitch {
                    objectName: "autostartSwitch"
                    on: screen.settings.autostart
                    enabled: screen.settings.autostartAvailable
                    onToggledTo: value => screen.settings.setAutostart(value)
                    Accessible.name: L.autoStart
                    Accessible.description: screen.settings.autostartAvailable ? L.autoStartHint : L.autoStartUnavailable
                }
            }
            SettingsRow {
                objectName: "notificationsRow"
                label: L.notifications
                hint: L.notificationsHint
                divider: true
                ToggleSwitch {
                    objectName: "notificationsSwitch"
                    on: screen.settings.notifications
                    onToggledTo: value => screen.settings.setNotifications(value)
                    Accessible.name: L.notifications
                    Accessible.description: L.notificationsHint
                }
            }
            SettingsRow {
                objectName: "changeDelayRow"
                label: L.changeDelayTitle
                hint: screen.settings.changeDelayPending !== "" ? screen.settings.changeDelayPending : L.changeDelayHint
                divider: true
            }
            // Six choices do not fit beside the texts: they get a line of their own.
            Flow {
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                Layout.bottomMargin: 14
                spacing: 8
                SegmentedControl {
                    objectName: "changeDelayControl"
                    name: L.changeDelayTitle
                    model: screen.settings.changeDelays.map((text, i) => ({ value: String(i), text: text }))
                    value: String(screen.settings.changeDelayIndex)
                    onActivated: value => screen.settings.chooseChangeDelay(parseInt(value))
                }
                Button {
                    objectName: "cancelChangeDelayButton"
                    visible: screen.settings.changeDelayPending !== ""
                    text: L.pendingCancel
                    onClicked: screen.settings.cancelChangeDelay()
                }
            }
        }
        Item {
            Layout.preferredHeight: 16
        }
    }
}
