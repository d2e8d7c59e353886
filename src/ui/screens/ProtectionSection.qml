import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kestrand.Theme
import Kestrand.L10n
import Kestrand.State
import Kestrand.Controls

// The protection switch and the two ceilings as a draft: Apply (button, Enter, keypad
// Enter) or Discard (button, Escape) with the focus anywhere in the section. A field's
// Enter reaches the section's handler too (text inputs pass Return on), so it is the
// one place that applies on a key. Without keys
// the panel is dimmed, unreachable, and offers to enter them.
TilePanel {
    id: section
    required property ProtectionForm form
    // The account's changes that wait for their delay: [{field, label, text, countdown}].
    property var pendingChanges: []
    signal openKeys
    signal cancelPending(string field)

    readonly property bool wide: width >= 520
    readonly property alias cutDialog: cutDialog
    borderColor: form.borderTone === "warn" ? Qt.rgba(Theme.warn.r, Theme.warn.g, Theme.warn.b, 0.55)
               : form.borderTone === "ok" ? Qt.rgba(Theme.ok.r, Theme.ok.g, Theme.ok.b, 0.35)
               : Theme.line
    inset: 18

    // Enter on Discard discards, as its own key; anywhere else in the section it applies.
    function enter() {
        if (discardButton.activeFocus)
            section.form.discard()
        else
            section.form.apply()
    }
    Keys.onReturnPressed: event => {
        section.enter()
        event.accepted = true
    }
    Keys.onEnterPressed: event => {
        section.enter()
        event.accepted = true
    }
    Keys.onEscapePressed: event => {
        event.accepted = section.form.dirty
        section.form.discard()
    }

    Item {
        width: parent.width
        height: content.implicitHeight

        ColumnLayout {
            id: content
            objectName: "protectionContent"
            width: parent.width
            spacing: 14
            opacity: section.form.blocked ? 0.32 : 1
            enabled: !section.form.blocked

            // Title row
            RowLayout {
                Layout.fillWidth: true
                spacing: 12
                Icon {
                    Layout.alignment: Qt.AlignTop
                    name: "shield"
                    size: 26
                    outlined: !section.form.shieldFilled
                    color: Theme[section.form.statusTone]
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    Label {
                        Layout.fillWidth: true
                        text: L.protectionTitle
                        color: Theme.ink
                        font.pixelSize: 17
                        font.weight: Font.Bold
                        elide: Text.ElideRight
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                    }
                    Label {
                        objectName: "protectionStatus"
                        Layout.fillWidth: true
                        text: section.form.statusText
                        textFormat: Text.PlainText
                        color: Theme[section.form.statusTone]
                        font.pixelSize: 13
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                }
                Switch {
                    id: protectionSwitch
                    objectName: "protectionSwitch"
                    Layout.alignment: Qt.AlignTop
                    checked: section.form.switchOn
                    onCheckedChanged: {
                        if (checked !== section.form.switchOn)
                            section.form.setSwitchOn(checked)
                    }
                    indicator: Rectangle {
                        implicitWidth: 44
                        implicitHeight: 24
                        x: protectionSwitch.leftPadding
                        y: parent.height / 2 - height / 2
                        radius: 12
                        color: protectionSwitch.checked ? Theme.ok : Theme.line
                        border.color: protectionSwitch.activeFocus ? Theme.ink : "transparent"
                        Rectangle {
                            x: protectionSwitch.checked ? parent.width - width - 3 : 3
                            y: 3
                            width: 18
                            height: 18
                            radius: 9
                            color: Theme.card
                            Behavior on x {
                                NumberAnimation {
                                    duration: 120
                                }
                            }
                        }
                    }
                    Accessible.name: L.protectionTitle
                    Accessible.description: section.form.statusText
                }
            }

            // The two ceilings side by side from 520 px, the daily loss limit below
            GridLayout {
                Layout.fillWidth: true
                columns: section.wide ? 2 : 1
                columnSpacing: 16
                rowSpacing: 12
                LimitField {
                    id: positionField
                    objectName: "positionField"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop
                    fieldState: section.form.positionField
                    label: L.maxPositionValue
                    hint: L.maxPositionHint
                }
                LimitField {
                    id: entryField
                    objectName: "entryField"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop
                    fieldState: section.form.entryField
                    label: L.maxEntryValue
                    hint: L.maxEntryHint
                }
                LimitField {
                    id: dailyLossField
                    objectName: "dailyLossField"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop
                    fieldState: section.form.dailyLossField
                    label: L.changeFieldDailyLoss
                    hint: L.maxDailyLossHint
                }
            }

            // Changes that loosen protection, waiting for their time
            Repeater {
                model: section.pendingChanges
                delegate: RowLayout {
                    required property var modelData
                    objectName: "pendingChange_" + modelData.field
                    Layout.fillWidth: true
                    spacing: 8
                    Icon {
                        name: "history"
                        size: 16
                        color: Theme.warn
                    }
                    Label {
                        objectName: "pendingText"
                        Layout.fillWidth: true
                        text: modelData.label + ": " + modelData.text + " · " + modelData.countdown
                        color: Theme.ink
                        font.pixelSize: 12
                        wrapMode: Text.Wrap
                    }
                    Button {
                        id: cancelPendingButton
                        objectName: "cancelPendingButton"
                        text: L.pendingCancel
                        onClicked: section.cancelPending(modelData.field)
                        contentItem: Label {
                            text: cancelPendingButton.text
                            color: Theme.ink
                            font.pixelSize: 12
                        }
                        background: Rectangle {
                            radius: 6
                            color: cancelPendingButton.hovered ? Theme.line : "transparent"
                            border.color: Theme.line
                        }
                    }
                }
            }

            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: 1
                color: Theme.line
            }

            // What the number means
            Label {
                objectName: "meaning"
                Layout.fillWidth: true
                text: section.form.meaningText
                color: Theme.muted
                font.pixelSize: 12
                wrapMode: Text.Wrap
            }
            Label {
                Layout.fillWidth: true
                text: L.limitScope
                color: Theme.muted
                font.pixelSize: 12
                wrapMode: Text.Wrap
            }

            // Apply bar
            GridLayout {
                Layout.fillWidth: true
                columns: section.wide ? 2 : 1
                columnSpacing: 12
                rowSpacing: 8
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 6
                    opacity: section.form.dirty ? 1 : 0
                    Icon {
                        Layout.alignment: Qt.AlignTop
                        name: "edit"
                        size: 16
                        color: Theme.warn
                    }
                    Label {
                        objectName: "dirtyNotice"
                        Layout.fillWidth: true
                        text: section.form.dirty ? L.limitsDirty + " · " + L.limitsDirtyHint : ""
                        color: Theme.warn
                        font.pixelSize: 12
                        wrapMode: Text.Wrap
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        Accessible.ignored: !section.form.dirty
                    }
                }
                RowLayout {
                    Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
                    spacing: 8
                    Button {
                        id: discardButton
                        objectName: "discardButton"
                        text: L.limitsCancel
                        flat: true
                        enabled: section.form.dirty && !section.form.blocked
                        onClicked: section.form.discard()
                        contentItem: Label {
                            text: discardButton.text
                            color: discardButton.enabled ? Theme.ink : Theme.muted
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                        }
                        background: Rectangle {
                            implicitHeight: 36
                            radius: 8
                            color: discardButton.hovered ? Theme.line : "transparent"
                            FocusRing {
                                shown: discardButton.visualFocus
                            }
                        }
                        Accessible.name: text
                        Accessible.onPressAction: clicked()
                    }
                    FilledButton {
                        id: applyButton
                        objectName: "applyButton"
                        text: L.limitsApply
                        iconName: "check"
                        fill: Theme.ok
                        textColor: "black"
                        enabled: section.form.dirty && !section.form.blocked
                        onClicked: section.form.apply()
                    }
                }
            }

            // The fullest position
            ColumnLayout {
                objectName: "worstUsage"
                Layout.fillWidth: true
                visible: section.form.showWorstUsage
                spacing: 6
                readonly property color tint: section.form.worstUsageTone === "" ? Theme.ink : Theme[section.form.worstUsageTone]
                RowLayout {
                    Layout.fillWidth: true
                    Label {
                        Layout.fillWidth: true
                        text: L.worstUsage
                        color: Theme.muted
                        elide: Text.ElideRight
                    }
                    Label {
                        text: section.form.worstUsageText
                        color: parent.parent.tint
                        font.weight: Font.Bold
                        Accessible.role: Accessible.StaticText
                        Accessible.name: L.worstUsage
                        Accessible.description: text
                    }
                }
                UsageBar {
                    Layout.fillWidth: true
                    fill: section.form.worstUsageFill
                    tint: parent.tint
                }
            }

            // Today's result against the daily loss limit
            ColumnLayout {
                objectName: "todayResult"
                Layout.fillWidth: true
                visible: section.form.showToday
                spacing: 6
                readonly property color tint: section.form.todayTone === "" ? Theme.ink : Theme[section.form.todayTone]
                RowLayout {
                    Layout.fillWidth: true
                    Label {
                        Layout.fillWidth: true
                        text: L.dailyLossToday
                        color: Theme.muted
                        elide: Text.ElideRight
                    }
                    Label {
                        objectName: "todayText"
                        text: section.form.todayText
                        color: parent.parent.tint
                        font.weight: Font.Bold
                        Accessible.role: Accessible.StaticText
                        Accessible.name: L.dailyLossToday
                        Accessible.description: text
                    }
                }
                UsageBar {
                    Layout.fillWidth: true
                    fill: section.form.todayFill
                    tint: parent.tint
                }
                Label {
                    objectName: "todayNote"
                    Layout.fillWidth: true
                    visible: text !== ""
                    text: section.form.todayNote
                    color: section.form.todayTone === "danger" ? Theme.danger : Theme.muted
                    wrapMode: Text.WordWrap
                }
            }
        }

        // Blocked: the call to enter the keys over the dimmed panel
        Rectangle {
            objectName: "blockedOverlay"
            visible: section.form.blocked
            anchors.fill: content
            anchors.margins: -8
            radius: 8
            color: Qt.rgba(Theme.background.r, Theme.background.g, Theme.background.b, 0.45)
            border.color: Theme.line

            ColumnLayout {
                anchors.centerIn: parent
                width: Math.min(parent.width - 32, 440)
                spacing: 8
                Icon {
                    Layout.alignment: Qt.AlignHCenter
                    name: "key_off"
                    size: 30
                    color: Theme.muted
                }
                Label {
                    Layout.fillWidth: true
                    text: L.protectionBlockedCredentials
                    color: Theme.ink
                    font.weight: Font.Bold
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                }
                Label {
                    Layout.fillWidth: true
                    text: L.protectionBlockedHint
                    color: Theme.muted
                    font.pixelSize: 12
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                }
                FilledButton {
                    objectName: "openKeysButton"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: 4
                    Layout.maximumWidth: parent.width
                    text: L.protectionOpenKeys
                    iconName: "key"
                    onClicked: section.openKeys()
                }
            }
        }
    }

    CutWarningDialog {
        id: cutDialog
        objectName: "cutDialog"
        form: section.form
        onAnswered: confirmed => section.form.answerCut(confirmed)
    }
    Connections {
        target: section.form
        function onCutChanged() {
            if (section.form.cutPending)
                cutDialog.open()
            else if (cutDialog.opened)
                cutDialog.close()
        }
    }
}
