import QtQuick
import QtQuick.Controls.Basic
import Kestrand.Theme

// A 10 px dot in the status colour with a soft glow of the same colour; the status text is
// its tooltip and accessible name.
Item {
    id: dot
    property color color: Theme.muted
    property string text

    implicitWidth: 10
    implicitHeight: 10

    Rectangle {
        anchors.centerIn: parent
        width: 18
        height: 18
        radius: 9
        color: dot.color
        opacity: 0.35 * 0.5
    }
    Rectangle {
        anchors.centerIn: parent
        width: 14
        height: 14
        radius: 7
        color: dot.color
        opacity: 0.35
    }
    Rectangle {
        anchors.fill: parent
        radius: 5
        color: dot.color
    }
    HoverHandler {
        id: hover
    }
    // The status may carry an error from outside: plain text.
    PlainToolTip {
        visible: hover.hovered && dot.text.length > 0
        text: dot.text
    }
    Accessible.role: Accessible.Indicator
    Accessible.name: text
}
