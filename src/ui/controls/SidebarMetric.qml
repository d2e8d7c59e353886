import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kestrand.Theme

// A small muted label above a bold value (tabular figures), both one line with an ellipsis.
ColumnLayout {
    id: metric
    property string label
    property string value
    property color valueColor: Theme.ink
    property bool alignEnd: false

    spacing: 0
    Label {
        Layout.fillWidth: true
        text: metric.label
        color: Theme.muted
        font.pixelSize: 11
        elide: Text.ElideRight
        maximumLineCount: 1
        horizontalAlignment: metric.alignEnd ? Text.AlignRight : Text.AlignLeft
    }
    Label {
        Layout.fillWidth: true
        text: metric.value
        color: metric.valueColor
        font.pixelSize: 13
        font.weight: Font.Bold
        elide: Text.ElideRight
        maximumLineCount: 1
        horizontalAlignment: metric.alignEnd ? Text.AlignRight : Text.AlignLeft
    }
    Accessible.role: Accessible.StaticText
    Accessible.name: label
    Accessible.description: value
}
