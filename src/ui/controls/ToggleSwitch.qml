import QtQuick
import QtQuick.Controls.Basic
import Kestrand.Theme

// A switch that shows `on` and asks for a change through `toggledTo`; it never keeps its own
// state, so it always shows the stored value. Assistive technology's toggle action goes the
// same way.
Switch {
    id: control
    property bool on: false
    signal toggledTo(bool value)

    implicitWidth: leftPadding + indicator.implicitWidth + rightPadding
    implicitHeight: Math.max(topPadding + indicator.implicitHeight + bottomPadding, 28)
    checked: on
    // A click and assistive technology's toggle action both land here.
    onCheckedChanged: {
        if (checked === on)
            return
        const wanted = checked
        checked = Qt.binding(() => control.on)
        control.toggledTo(wanted)
    }
    indicator: Rectangle {
        implicitWidth: 40
        implicitHeight: 22
        x: control.leftPadding
        y: parent.height / 2 - height / 2
        radius: 11
        color: control.checked ? Theme.ok : Theme.line
        opacity: control.enabled ? 1.0 : 0.45
        FocusRing {
            shown: control.visualFocus
        }
        Rectangle {
            x: control.checked ? parent.width - width - 3 : 3
            y: 3
            width: 16
            height: 16
            radius: 8
            color: Theme.card
            Behavior on x {
                NumberAnimation {
                    duration: 120
                }
            }
        }
    }
    contentItem: Item {}
}
