import QtQuick
import QtQuick.Controls.Basic
import Kestrand.Theme

// A flat, icon-only button; `text` is its accessible name and its tooltip.
ToolButton {
    id: control
    property string iconName
    property color tint: Theme.ink

    display: AbstractButton.IconOnly
    implicitWidth: 32
    implicitHeight: 32
    contentItem: Icon {
        name: control.iconName
        color: control.enabled ? control.tint : Theme.muted
        size: 20
    }
    background: Rectangle {
        radius: 6
        color: control.down ? Theme.line : (control.hovered ? Theme.panel : "transparent")
        FocusRing {
            shown: control.visualFocus
        }
    }
    ToolTip.visible: (hovered || visualFocus) && text.length > 0
    ToolTip.delay: Theme.tooltipDelay
    ToolTip.text: text
    Accessible.name: text
    Accessible.description: ToolTip.text
    Accessible.onPressAction: clicked()
}
