import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kestrand.Theme
import Kestrand.L10n
import Kestrand.State
import Kestrand.Controls

// One ceiling: label, the input with its USDT suffix, a status line and a hint. What the
// text means and when an outside value replaces it is the field state's business.
ColumnLayout {
    id: field
    required property LimitFieldState fieldState
    property string label
    property string hint
    readonly property alias input: input

    spacing: 6
    Label {
        Layout.fillWidth: true
        text: field.label
        color: field.fieldState.enabled ? Theme.ink : Theme.muted
        font.weight: Font.DemiBold
        elide: Text.ElideRight
    }
    PlainTextField {
        id: input
        objectName: "limitInput"
        Layout.fillWidth: true
        enabled: field.fieldState.enabled
        validator: field.fieldState.validator
        maximumLength: field.fieldState.maxLength
        placeholderText: "0"
        placeholderTextColor: Theme.muted
        inputMethodHints: Qt.ImhFormattedNumbersOnly | Qt.ImhNoPredictiveText
        color: Theme.ink
        font.pixelSize: 15
        font.weight: Font.DemiBold
        rightPadding: suffix.implicitWidth + 20
        leftPadding: 12
        selectByMouse: true
        onTextEdited: field.fieldState.edit(text)
        onActiveFocusChanged: field.fieldState.focused = activeFocus
        Component.onCompleted: text = field.fieldState.text
        background: Rectangle {
            implicitHeight: 40
            radius: 8
            color: Theme.card
            border.color: field.fieldState.unapplied ? Theme.warn : (input.activeFocus ? Theme.ink : Theme.line)
            border.width: field.fieldState.unapplied ? (input.activeFocus ? 1.8 : 1.4) : 1
        }
        Label {
            id: suffix
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            text: L.usdt
            color: Theme.muted
        }
        Accessible.name: field.label
        Accessible.description: field.fieldState.statusText
    }
    Connections {
        target: field.fieldState
        function onTextReplaced() {
            input.text = field.fieldState.text
        }
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 6
        readonly property color tint: Theme[field.fieldState.statusTone]
        Icon {
            name: field.fieldState.statusIcon
            size: 15
            color: parent.tint
        }
        Label {
            objectName: "limitStatus"
            Layout.fillWidth: true
            text: field.fieldState.statusText
            color: parent.tint
            font.pixelSize: 12
            elide: Text.ElideRight
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
    Label {
        Layout.fillWidth: true
        text: field.hint
        color: Theme.muted
        font.pixelSize: 12
        wrapMode: Text.Wrap
    }
}
