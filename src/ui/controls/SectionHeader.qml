import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kestrand.Theme

// A table's title in semi-bold and a small pill with the count.
RowLayout {
    id: header
    property string title
    property int count: 0

    spacing: 8
    Label {
        text: header.title
        font.pixelSize: 15
        font.weight: Font.DemiBold
        color: Theme.ink
        elide: Text.ElideRight
        Layout.maximumWidth: header.width - pill.width - 8
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    Rectangle {
        id: pill
        implicitWidth: Math.max(countLabel.implicitWidth + 14, 24)
        implicitHeight: countLabel.implicitHeight + 4
        radius: height / 2
        color: Theme.panel
        border.width: 1
        border.color: Theme.line
        Label {
            id: countLabel
            anchors.centerIn: parent
            text: header.count
            color: Theme.muted
            font.pixelSize: 12
        }
        Accessible.role: Accessible.StaticText
        Accessible.name: header.count
    }
    Item {
        Layout.fillWidth: true
    }
}
