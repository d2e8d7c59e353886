import QtQuick
import QtQuick.Controls.Basic
import Kestrand.Theme

// One line of column labels: the symbol label taking the free width, a gap as wide as the
// badge block, then each kept column right-aligned in its width after a 12 px gap.
// `columns` holds maps of key, label and width.
Row {
    id: header
    property string symbolLabel
    property var columns: []
    property int badgeBlock: 0
    readonly property real fixedWidth: {
        let sum = badgeBlock
        for (const column of columns)
            sum += column.width + 12
        return sum
    }

    Label {
        width: Math.max(0, header.width - header.fixedWidth)
        text: header.symbolLabel
        color: Theme.muted
        font.pixelSize: 12
        elide: Text.ElideRight
    }
    Item {
        width: header.badgeBlock
        height: 1
    }
    Repeater {
        model: header.columns
        delegate: Label {
            required property var modelData
            width: modelData.width + 12
            leftPadding: 12
            text: modelData.label
            color: Theme.muted
            font.pixelSize: 12
            horizontalAlignment: Text.AlignRight
            elide: Text.ElideRight
        }
    }
}
