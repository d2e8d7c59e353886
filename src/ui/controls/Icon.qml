import QtQuick
import Kestrand.Theme

// One Material icon by name, tinted with `color` (the ink of the theme by default);
// `outlined` draws only its outline (the icon font has filled shapes only).
Text {
    id: icon
    property string name
    property real size: 20
    property bool outlined: false
    property color holeColor: Theme.panel

    text: Theme.icon(name)
    color: Theme.ink
    font.family: Theme.iconFamily
    font.pixelSize: size
    width: size
    height: size
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    style: outlined ? Text.Outline : Text.Normal
    styleColor: color
    Accessible.ignored: true

    // Outline only: the glyph's fill drawn in the background colour over its outline.
    Text {
        visible: icon.outlined
        anchors.fill: parent
        text: icon.text
        font: icon.font
        color: icon.holeColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
