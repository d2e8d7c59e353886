import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kestrand.Theme

// An icon, a title and a hint, centred, with room for actions below.
ColumnLayout {
    id: root
    property string iconName
    property string title
    property string hint
    default property alias actions: actionRow.data

    spacing: 8
    Icon {
        Layout.alignment: Qt.AlignHCenter
        name: root.iconName
        size: 40
        color: Theme.muted
    }
    Label {
        Layout.alignment: Qt.AlignHCenter
        Layout.maximumWidth: 420
        text: root.title
        font.pixelSize: 18
        font.weight: Font.DemiBold
        color: Theme.ink
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    Label {
        Layout.alignment: Qt.AlignHCenter
        Layout.maximumWidth: 420
        visible: root.hint.length > 0
        text: root.hint
        color: Theme.muted
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    Row {
        id: actionRow
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 8
        spacing: 8
    }
}
