import QtQuick
import Kestrand.Theme

// How full a ceiling is: `fill` (0..1) of the width in `tint` on a `line` track.
Rectangle {
    id: bar
    property real fill: 0
    property color tint: Theme.ink

    implicitHeight: 6
    radius: height / 2
    color: Theme.line

    Rectangle {
        width: Math.max(0, Math.min(1, bar.fill)) * bar.width
        height: bar.height
        radius: bar.radius
        color: bar.tint
    }
}
