import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kestrand.Theme

// A row of segments, exactly one selected (no check mark). `model` holds {value, text};
// `activated(value)` reports a choice of another segment.
Rectangle {
    id: control
    property var model: []
    property string value
    signal activated(string value)

    implicitWidth: row.implicitWidth + 4
    implicitHeight: 34
    radius: 8
    color: Theme.panel
    border.color: Theme.line

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: 2
        spacing: 2
        Repeater {
            model: control.model
            delegate: AbstractButton {
                id: segment
                required property var modelData
                readonly property bool selected: modelData.value === control.value
                Layout.fillHeight: true
                Layout.fillWidth: true
                implicitWidth: segmentLabel.implicitWidth + 24
                checkable: true
                checked: selected
                text: modelData.text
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
                }
                onClicked: {
                    checked = Qt.binding(() => selected)
                    if (!selected)
                        control.activated(modelData.value)
                }
                Accessible.role: Accessible.RadioButton
                Accessible.name: text
                Accessible.checked: selected
                Accessible.onPressAction: clicked()
            }
        }
    }
}
