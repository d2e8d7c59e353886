import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kestrand.Theme

// A row of segments, exactly one selected (no check mark). `model` holds {value, text};
// `activated(value)` reports a choice of another segment. A radio group for the keyboard
// and assistive technology: one tab stop, the arrows choose the neighbouring segment.
Rectangle {
    id: control
    property var model: []
    property string value
    // The group's accessible name (the setting it belongs to).
    property string name
    signal activated(string value)

    implicitWidth: row.implicitWidth + 4
    implicitHeight: 34
    radius: 8
    color: Theme.panel
    border.color: Theme.line
    Accessible.role: Accessible.Grouping
    Accessible.name: name

    function choose(index) {
        if (index < 0 || index >= repeater.count)
            return
        const segment = repeater.itemAt(index)
        segment.forceActiveFocus(Qt.TabFocusReason)
        if (!segment.selected)
            control.activated(control.model[index].value)
    }

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: 2
        spacing: 2
        Repeater {
            id: repeater
            model: control.model
            // A radio button underneath, so it is announced as one (a checkable plain
            // button is announced as a check box).
            delegate: RadioButton {
                id: segment
                required property var modelData
                required property int index
                readonly property bool selected: modelData.value === control.value
                Layout.fillHeight: true
                Layout.fillWidth: true
                implicitWidth: segmentLabel.implicitWidth + 24
                padding: 0
                autoExclusive: false
                checked: selected
                // Only the selected segment is a tab stop: the group is one.
                focusPolicy: selected ? Qt.StrongFocus : Qt.ClickFocus
                text: modelData.text
                indicator: null
                contentItem: Label {
                    id: segmentLabel
                    text: segment.text
                    color: segment.selected ? Theme.background : Theme.ink
                    font.weight: segment.selected ? Font.DemiBold : Font.Normal
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                }
                background: Rectangle {
                    radius: 6
                    color: segment.selected ? Theme.ink : (segment.hovered ? Theme.line : "transparent")
                    FocusRing {
                        shown: segment.activeFocus && segment.focusReason !== Qt.MouseFocusReason
                        gap: 1
                        border.color: segment.selected ? Theme.background : Theme.ink
                        anchors.margins: 2
                    }
                }
                onClicked: {
                    checked = Qt.binding(() => selected)
                    if (!selected)
                        control.activated(modelData.value)
                }
                Keys.onLeftPressed: control.choose(index - 1)
                Keys.onRightPressed: control.choose(index + 1)
                Keys.onUpPressed: control.choose(index - 1)
                Keys.onDownPressed: control.choose(index + 1)
                Accessible.name: text
                Accessible.onPressAction: clicked()
            }
        }
    }
}
