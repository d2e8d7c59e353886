import QtQuick
import Kestrand.Theme

// The block panel of the card's sections: a rounded panel filled with `panel` and bordered with `borderColor` (`line` unless set).
// Content goes inside, `inset` pixels from the edges.
Rectangle {
    id: panel
    property real inset: 15
    property color borderColor: Theme.line
    default property alias content: holder.data

    color: Theme.panel
    radius: 10
    border.width: 1
    border.color: borderColor
    implicitHeight: holder.childrenRect.height + 2 * inset

    Item {
        id: holder
        x: panel.inset
        y: panel.inset
        width: panel.width - 2 * panel.inset
        height: childrenRect.height
    }
}
