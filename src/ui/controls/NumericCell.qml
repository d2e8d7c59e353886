import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kestrand.Theme

// A right-aligned, single-line, semi-bold value with tabular figures in `cellWidth`.
Label {
    id: cell
    property int cellWidth: 100
    property color tint: Theme.ink
    property bool emphasis: false

    Layout.leftMargin: 12
    Layout.preferredWidth: cellWidth
    Layout.maximumWidth: cellWidth
    color: tint
    font.pixelSize: emphasis ? 15 : 13
    font.weight: Font.DemiBold
    horizontalAlignment: Text.AlignRight
    elide: Text.ElideRight
    maximumLineCount: 1
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
