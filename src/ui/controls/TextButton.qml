import QtQuick
import QtQuick.Controls.Basic
import Kestrand.Theme

// A small flat text action.
Button {
    id: control
    property color tint: Theme.ink

    flat: true
    padding: 4
    leftPadding: 10
    rightPadding: 10
    contentItem: Label {
        text: control.text
        font.pixelSize: 13
        font.weight: Font.DemiBold
        color: control.tint
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    background: Rectangle {
        implicitHeight: 26
        radius: 6
        color: control.down ? Theme.line : (control.hovered ? Theme.panel : "transparent")
        border.color: Theme.line
        FocusRing {
            shown: control.visualFocus
        }
    }
    Accessible.name: text
    Accessible.onPressAction: clicked()
}
