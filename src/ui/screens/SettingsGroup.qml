import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kestrand.Theme
import Kestrand.Controls

// A titled group of settings rows on one panel, the rows divided by lines.
ColumnLayout {
    id: group
    property string title
    default property alias rows: panel.content

    spacing: 8
    Label {
        Layout.fillWidth: true
        text: group.title.toLocaleUpperCase(Qt.locale(Theme.languageCode))
        color: Theme.muted
        font.pixelSize: 11
        font.weight: Font.DemiBold
        font.letterSpacing: 1.2
        elide: Text.ElideRight
        Accessible.role: Accessible.Heading
        Accessible.name: group.title
    }
    BlockPanel {
        id: panel
        Layout.fillWidth: true
    }
}
