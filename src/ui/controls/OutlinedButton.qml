import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kestrand.Theme

// A secondary action: outlined in the line colour, with an optional icon.
Button {
    id: control
    property string iconName
    property color tint: Theme.ink

    padding: 8
    leftPadding: 14
    rightPadding: 14
    contentItem: RowLayout {
        spacing: 8
        Icon {
            visible: control.iconName.length > 0
            name: control.iconName
            size: 18
            color: control.tint
        }
        Label {
            visible: control.display !== AbstractButton.IconOnly
            text: control.text
            font: control.font
            color: control.tint
            elide: Text.ElideRight
            Layout.fillWidth: true
        }
    }
    background: Rectangle {
        implicitHeight: 36
        radius: 8
        color: control.down ? Theme.line : (control.hovered ? Theme.panel : "transparent")
        border.color: Theme.line
        FocusRing {
            shown: control.visualFocus
        }
    }
    ToolTip.visible: display === AbstractButton.IconOnly && (hovered || visualFocus)
    ToolTip.delay: Theme.tooltipDelay
    ToolTip.text: text
    Accessible.name: text
    Accessible.onPressAction: clicked()
}
