import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kestrand.Theme
import Kestrand.L10n
import Kestrand.State
import Kestrand.Controls

// Where the account's key pair is entered, tested and removed. The typed key and secret
// live only in the two fields: they go to the form on "Test connection" and are cleared
// after a successful connection; stored keys are never shown, only a bullet placeholder.
ColumnLayout {
    id: section
    required property ApiKeysForm form
    // The scroll area to centre the section in when the protection section asks for keys.
    property Flickable flickable: null
    property bool _scrollPending: false

    spacing: 12

    function centreInView() {
        if (!flickable)
            return
        const p = section.mapToItem(flickable.contentItem, 0, 0)
        const target = p.y + section.height / 2 - flickable.height / 2
        flickable.contentY = Math.max(0, Math.min(target, flickable.contentHeight - flickable.height))
    }

    Connections {
        target: section.form
        function onClearFieldsRequested() {
            keyField.clear()
            secretField.clear()
        }
        function onScrollIntoViewRequested() {
            section._scrollPending = true
            if (section.Window.window)
                section.Window.window.update()
        }
    }
    Connections {
        target: section.Window.window
        enabled: section._scrollPending
        function onFrameSwapped() {
            section._scrollPending = false
            section.centreInView()
        }
    }

    // Header: a click anywhere toggles the body; so do Space and Enter while it has the focus
    Item {
        id: header
        objectName: "apiKeysHeader"
        Layout.fillWidth: true
        implicitHeight: headerRow.implicitHeight + 12
        activeFocusOnTab: true
        Keys.onSpacePressed: section.form.toggleExpanded()
        Keys.onReturnPressed: section.form.toggleExpanded()
        Keys.onEnterPressed: section.form.toggleExpanded()
        FocusRing {
            radius: 8
            shown: header.activeFocus
        }
        RowLayout {
            id: headerRow
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 10
            readonly property color tint: Theme[section.form.statusTone]
            Icon {
                name: section.form.locked ? "lock" : "lock_open"
                size: 20
                color: parent.tint
            }
            Label {
                objectName: "apiStatus"
                text: section.form.statusText
                color: parent.tint
                elide: Text.ElideRight
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Label {
                Layout.fillWidth: true
                text: L.apiTitle
                color: Theme.ink
                font.pixelSize: 15
                font.weight: Font.DemiBold
                elide: Text.ElideRight
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Icon {
                name: "expand_more"
                size: 22
                color: Theme.muted
                rotation: section.form.expanded ? 180 : 0
                Behavior on rotation {
                    NumberAnimation {
                        duration: 150
                    }
                }
            }
        }
        TapHandler {
            onTapped: section.form.toggleExpanded()
        }
        HoverHandler {
            cursorShape: Qt.PointingHandCursor
        }
        // A toggle: "checked" while the body is open.
        Accessible.role: Accessible.Button
        Accessible.name: L.apiTitle + ", " + section.form.statusText
        Accessible.checkable: true
        Accessible.checked: section.form.expanded
        Accessible.focusable: true
        Accessible.focused: header.activeFocus
        Accessible.onPressAction: section.form.toggleExpanded()
        Accessible.onToggleAction: section.form.toggleExpanded()
    }

    // Body: cross-fades in and out
    ColumnLayout {
        id: body
        objectName: "apiKeysBody"
        Layout.fillWidth: true
        spacing: 12
        opacity: section.form.expanded ? 1 : 0
        visible: opacity > 0
        Behavior on opacity {
            NumberAnimation {
                duration: 160
            }
        }

        Label {
            text: L.apiKey
            color: Theme.ink
        }
        PlainTextField {
            id: keyField
            objectName: "apiKeyField"
            Layout.fillWidth: true
            enabled: !section.form.busy
            font: Theme.monoFont
            color: Theme.ink
            placeholderText: section.form.placeholder
            placeholderTextColor: Theme.muted
            inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText | Qt.ImhSensitiveData
            selectByMouse: true
            background: Rectangle {
                implicitHeight: 38
                radius: 8
                color: Theme.panel
                border.color: keyField.activeFocus ? Theme.ink : Theme.line
            }
            Accessible.name: L.apiKey
            // Not the bullet placeholder.
            Accessible.description: section.form.statusText
        }
        Label {
            text: L.apiSecret
            color: Theme.ink
        }
        // The secret as assistive technology sees it. Qt 6.4 hands a masked text field's
        // text to every accessibility client, so the field stays out of the accessibility
        // tree and never takes the focus: this box does. It is named, holds only bullets and
        // passes the keys on. It is not marked as a password edit: Qt 6.4 then drops the
        // name of the field, which leaves a screen reader with nothing to say.
        Item {
            id: secretBox
            objectName: "apiSecretBox"
            Layout.fillWidth: true
            implicitHeight: secretField.implicitHeight
            activeFocusOnTab: true
            enabled: !section.form.busy
            readonly property string text: secretField.echoMode === TextInput.Normal
                                           ? secretField.text : "\u2022".repeat(secretField.length)
            Keys.forwardTo: [secretField]
            Accessible.role: Accessible.EditableText
            Accessible.name: L.apiSecret
            Accessible.description: section.form.statusText
            Accessible.focusable: true
            Accessible.focused: secretBox.activeFocus

            PlainTextField {
                id: secretField
                objectName: "apiSecretField"
                anchors.fill: parent
                focusTarget: secretBox
                activeFocusOnPress: false
                activeFocusOnTab: false
                cursorVisible: secretBox.activeFocus
                Accessible.ignored: true
                TapHandler {
                    onTapped: secretBox.forceActiveFocus(Qt.MouseFocusReason)
                }
                font: Theme.monoFont
                color: Theme.ink
                echoMode: section.form.secretVisible ? TextInput.Normal : TextInput.Password
                passwordCharacter: "\u2022"
                placeholderText: section.form.secretPlaceholder
                placeholderTextColor: Theme.muted
                inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText | Qt.ImhSensitiveData | Qt.ImhHiddenText
                selectByMouse: true
                rightPadding: eye.width + 8
                background: Rectangle {
                    implicitHeight: 38
                    radius: 8
                    color: Theme.panel
                    border.color: secretBox.activeFocus ? Theme.ink : Theme.line
                }
                IconButton {
                    id: eye
                    objectName: "secretEye"
                    anchors.right: parent.right
                    anchors.rightMargin: 3
                    anchors.verticalCenter: parent.verticalCenter
                    iconName: section.form.secretVisible ? "visibility_off" : "visibility"
                    tint: Theme.muted
                    text: section.form.secretToggleName
                    checkable: true
                    checked: section.form.secretVisible
                    onClicked: {
                        section.form.secretVisible = !section.form.secretVisible
                        checked = Qt.binding(() => section.form.secretVisible)
                    }
                    Accessible.checkable: true
                    Accessible.checked: section.form.secretVisible
                }
            }
        }
        CheckBox {
            id: demoBox
            objectName: "demoBox"
            Layout.fillWidth: true
            enabled: !section.form.busy
            checked: section.form.isDemo
            onCheckedChanged: {
                if (checked !== section.form.isDemo)
                    section.form.isDemo = checked
            }
            text: L.apiDemo
            indicator: Rectangle {
                implicitWidth: 20
                implicitHeight: 20
                x: demoBox.leftPadding
                y: (demoBox.height - height) / 2
                radius: 4
                color: demoBox.checked ? Theme.ink : Theme.panel
                border.color: demoBox.activeFocus ? Theme.ink : Theme.line
                opacity: demoBox.enabled ? 1 : 0.5
                Icon {
                    anchors.centerIn: parent
                    visible: demoBox.checked
                    name: "check"
                    size: 16
                    color: Theme.background
                }
            }
            contentItem: Item {
                implicitWidth: demoRow.implicitWidth + demoBox.indicator.width + demoBox.spacing
                implicitHeight: demoRow.implicitHeight
                Row {
                    id: demoRow
                    x: demoBox.indicator.width + demoBox.spacing
                    width: parent.width - x
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 8
                    Label {
                        id: demoLabel
                        width: Math.min(implicitWidth, demoRow.width)
                        text: demoBox.text
                        color: Theme.ink
                        elide: Text.ElideRight
                    }
                    Label {
                        anchors.baseline: demoLabel.baseline
                        width: Math.max(0, demoRow.width - demoLabel.width - demoRow.spacing)
                        text: L.apiDemoHint
                        color: Theme.muted
                        font.pixelSize: 12
                        elide: Text.ElideRight
                    }
                }
            }
            Accessible.name: L.apiDemo
            Accessible.description: L.apiDemoHint
        }
        Flow {
            Layout.fillWidth: true
            spacing: 8
            FilledButton {
                objectName: "testButton"
                text: L.apiTest
                iconName: "bolt"
                busy: section.form.busy
                enabled: !section.form.busy
                onClicked: section.form.test(keyField.text, secretField.text)
            }
            Button {
                id: clearButton
                objectName: "clearButton"
                visible: section.form.hasCredentials
                enabled: !section.form.busy
                text: L.apiClear
                contentItem: RowLayout {
                    spacing: 8
                    Icon {
                        name: "delete"
                        size: 18
                        color: clearButton.enabled ? Theme.danger : Theme.muted
                    }
                    Label {
                        text: clearButton.text
                        color: clearButton.enabled ? Theme.danger : Theme.muted
                    }
                }
                background: Rectangle {
                    implicitHeight: 36
                    radius: 8
                    color: clearButton.hovered ? Theme.panel : "transparent"
                    border.color: Theme.line
                    FocusRing {
                        shown: clearButton.visualFocus
                    }
                }
                onClicked: section.form.removeKeys()
                Accessible.name: text
                Accessible.onPressAction: clicked()
            }
        }
        ErrorNote {
            Layout.fillWidth: true
            visible: section.form.lastError.length > 0
            text: section.form.lastError
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 6
            Icon {
                Layout.alignment: Qt.AlignTop
                name: "verified_user"
                size: 15
                color: Theme.muted
            }
            Label {
                objectName: "securityNote"
                Layout.fillWidth: true
                text: section.form.securityNote
                color: Theme.muted
                font.pixelSize: 12
                wrapMode: Text.Wrap
            }
        }
    }
}
