import QtQuick
import QtQuick.Controls.Basic
import Kestrand.Theme

// A small bold label in `tint` on a rounded background of the same colour at 16 %.
Rectangle {
    id: badge
    property string text
    property color tint: Theme.muted

    implicitWidth: label.implicitWidth + 12
    implicitHeight: label.implicitHeight + 4
    radius: 5
    color: Qt.rgba(tint.r, tint.g, tint.b, 0.16)

    Label {
        id: label
        anchors.centerIn: parent
        width: Math.min(implicitWidth, badge.width - 12)
        text: badge.text
        color: badge.tint
        font.pixelSize: 11
        font.weight: Font.Bold
        font.letterSpacing: 0.4
        elide: Text.ElideRight
        maximumLineCount: 1
    }
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
