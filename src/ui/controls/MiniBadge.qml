import QtQuick
import QtQuick.Controls.Basic
import Kestrand.Theme

// A short text in bold small letters on a rounded tint of its own colour.
Rectangle {
    id: badge
    property string text
    property color tint: Theme.muted

    implicitWidth: label.implicitWidth + 10
    implicitHeight: label.implicitHeight + 2
    radius: 4
    color: Qt.rgba(tint.r, tint.g, tint.b, 0.16)

    Label {
        id: label
        anchors.centerIn: parent
        text: badge.text
        color: badge.tint
        font.pixelSize: 10
        font.weight: Font.Bold
        font.letterSpacing: 0.6
        elide: Text.ElideNone
        maximumLineCount: 1
    }
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
