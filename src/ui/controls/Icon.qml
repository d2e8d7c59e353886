import QtQuick
import Kestrand.Theme

// One Material icon by name, tinted with `color` (the ink of the theme by default).
Text {
    id: icon
    property string name
    property real size: 20

    text: Theme.icon(name)
    color: Theme.ink
    font.family: Theme.iconFamily
    font.pixelSize: size
    width: size
    height: size
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    Accessible.ignored: true
}
