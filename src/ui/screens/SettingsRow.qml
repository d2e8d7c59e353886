import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kestrand.Theme
import Kestrand.Controls

// One setting: its label and optional hint, with the control at the right end when the row
// is at least 460 logical pixels wide and under the texts otherwise. Dimmed: the label in
// muted and the hint in the caution colour.
Item {
    id: row
    property string label
    property string hint
    property bool dimmed: false
    property bool divider: false
    default property alias control: controlSlot.data
    readonly property bool wide: width >= 460

    Layout.fillWidth: true
    implicitHeight: grid.implicitHeight + 28

    Rectangle {
        visible: row.divider
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: 1
        color: Theme.line
    }
    GridLayout {
        id: grid
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        columns: row.wide ? 2 : 1
        columnSpacing: 16
        rowSpacing: 10
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Label {
                objectName: "settingLabel"
                Layout.fillWidth: true
                text: row.label
                color: row.dimmed ? Theme.muted : Theme.ink
                font.pixelSize: 15
                wrapMode: Text.Wrap
            }
            Label {
                objectName: "settingHint"
                Layout.fillWidth: true
                visible: row.hint.length > 0
                text: row.hint
                color: row.dimmed ? Theme.warn : Theme.muted
                font.pixelSize: 12
                wrapMode: Text.Wrap
            }
        }
        Item {
            id: controlSlot
            Layout.alignment: row.wide ? (Qt.AlignRight | Qt.AlignVCenter) : Qt.AlignLeft
            implicitWidth: childrenRect.width
            implicitHeight: childrenRect.height
        }
    }
}
