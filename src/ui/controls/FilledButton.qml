import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kestrand.Theme

// The main action of a view: filled in the ink colour (or `fill`), with an optional icon;
// `busy` shows a small spinner in the icon's place.
Button {
    id: control
    property string iconName
    property color fill: Theme.ink
    property color textColor: Theme.background
    property bool busy: false

    padding: 10
    leftPadding: 16
    rightPadding: 16
    contentItem: RowLayout {
        spacing: 8
        Icon {
            visible: control.iconName.length > 0 && !control.busy
            name: control.iconName
            size: 18
            color: control.textColor
        }
        BusyIndicator {
            visible: control.busy
            running: control.busy
            implicitWidth: 18
            implicitHeight: 18
            padding: 0
        }
        Label {
            text: control.text
            font: control.font
            color: control.textColor
            elide: Text.ElideRight
            Layout.fillWidth: true
        }
    }
    background: Rectangle {
        implicitHeight: 36
        radius: 8
        color: control.fill
        opacity: control.enabled ? (control.down ? 0.8 : 1.0) : 0.4
        FocusRing {
            shown: control.visualFocus
        }
    }
    Accessible.name: text
    Accessible.onPressAction: clicked()
}
