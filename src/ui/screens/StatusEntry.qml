import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kestrand.Theme
import Kestrand.Controls

// A clickable entry of the status bar: icon and label, highlighted while selected.
AbstractButton {
    id: entry
    property string iconName
    property bool selected: false

    implicitHeight: 30
    implicitWidth: content.implicitWidth + 20
    checkable: false
    focusPolicy: Qt.StrongFocus
    contentItem: Item {
        RowLayout {
            id: content
            anchors.centerIn: parent
            spacing: 6
            Icon {
                name: entry.iconName
                size: 18
                color: entry.selected ? Theme.ink : Theme.muted
            }
            Label {
                text: entry.text
                color: Theme.ink
                font.weight: entry.selected ? Font.Bold : Font.Medium
            }
        }
    }
    background: Rectangle {
        radius: 8
        color: entry.selected ? Qt.rgba(Theme.ink.r, Theme.ink.g, Theme.ink.b, 0.16)
                              : (entry.hovered ? Qt.rgba(Theme.ink.r, Theme.ink.g, Theme.ink.b, 0.06) : "transparent")
        FocusRing {
            shown: entry.visualFocus
        }
    }
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.checkable: true
    Accessible.checked: selected
    Accessible.onPressAction: clicked()
}
