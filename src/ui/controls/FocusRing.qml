import QtQuick
import Kestrand.Theme

// The keyboard focus mark: a ring in the ink colour just outside its parent, shown while
// `shown` (bind it to the control's visualFocus). Drawn the same in both themes.
Rectangle {
    objectName: "focusRing"
    property bool shown: false
    property real gap: 2

    anchors.fill: parent
    anchors.margins: -gap
    radius: (parent && parent.radius !== undefined ? parent.radius : 6) + gap
    color: "transparent"
    border.width: 2
    border.color: Theme.ink
    visible: shown
    Accessible.ignored: true
}
