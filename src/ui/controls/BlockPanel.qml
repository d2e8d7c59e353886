import QtQuick
import QtQuick.Layouts
import Kestrand.Theme

// A rounded panel (the `panel` fill) with the line border, holding a column of content.
Rectangle {
    id: panel
    default property alias content: column.data
    property alias spacing: column.spacing

    color: Theme.panel
    radius: 10
    border.color: Theme.line
    implicitHeight: column.implicitHeight + 2
    implicitWidth: column.implicitWidth + 2

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 1
        spacing: 0
    }
}
