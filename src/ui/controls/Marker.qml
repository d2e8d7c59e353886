import QtQuick
import QtQuick.Controls.Basic
import Kestrand.Theme

// An 18 px slot: a 15 px icon with a tooltip when `shown`, empty otherwise, so the columns
// after it line up.
Item {
    id: marker
    property bool shown: false
    property string iconName
    property color tint: Theme.muted
    property string tip

    implicitWidth: 18
    implicitHeight: 18
    Icon {
        anchors.centerIn: parent
        visible: marker.shown
        name: marker.iconName
        size: 15
        color: marker.tint
    }
    HoverHandler {
        id: hover
        enabled: marker.shown
    }
    ToolTip.visible: marker.shown && hover.hovered
    ToolTip.delay: Theme.tooltipDelay
    ToolTip.text: tip
    Accessible.role: Accessible.StaticText
    Accessible.name: shown ? tip : ""
    Accessible.ignored: !shown
}
