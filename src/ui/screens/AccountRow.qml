import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kestrand.Theme
import Kestrand.L10n
import Kestrand.Controls

// One account in the sidebar. Full: dot, label, mode badge and menu button, with the
// equity and streak under them when known. Compact: dot, initials, badge and (selected row
// only) the menu button, stacked, with the label and equity as the row's tooltip.
Item {
    id: row
    objectName: "accountRow"
    required property int index
    required property string accountId
    required property string label
    required property string initials
    required property bool isDemo
    required property string statusColor
    required property string statusText
    required property string equityText
    required property bool hasStreak
    required property string streakText
    required property string streakColor
    required property string streakTooltip
    required property string compactTooltip
    required property string menuName
    required property string details
    property bool compact: false
    property bool selected: false
    property int dragSlop: 10
    readonly property bool dragging: pointer.dragging
    readonly property bool hasMetrics: equityText.length > 0 || hasStreak

    signal selectRequested
    // Without a position: under the item; with one: at that point of the item.
    signal menuRequested(Item item, var px, var py)
    signal dragStarted
    // The dragged row's centre in the list's content coordinates.
    signal dragMoved(real centre)
    signal dropped

    // Where the pointer is in the list's viewport while dragging.
    readonly property real pointerViewY: pointer.viewY
    // The list scrolled under a dragged row: it stays under the (unmoved) pointer.
    function followScroll() {
        const view = row.ListView.view
        pointer.offset = pointer.viewY + view.contentY - view.originY - pointer.pressY
        row.dragMoved(row.y + pointer.offset + row.height / 2)
    }

    function menuButton() {
        return row.compact ? compactMenuLoader.item : fullMenuLoader.item
    }

    implicitHeight: (compact ? compactColumn.implicitHeight : fullColumn.implicitHeight) + 16
    z: dragging ? 10 : 0
    scale: dragging ? 1.02 : 1.0
    Behavior on scale {
        NumberAnimation {
            duration: 150
            easing.type: Easing.InOutQuad
        }
    }
    transform: Translate {
        y: pointer.offset
    }

    Rectangle {
        // The lifted row's shadow.
        anchors.fill: background
        anchors.topMargin: 3
        anchors.bottomMargin: -3
        radius: background.radius
        color: "#000000"
        opacity: row.dragging ? 0.18 : 0
        Behavior on opacity {
            NumberAnimation {
                duration: 150
                easing.type: Easing.InOutQuad
            }
        }
    }
    Rectangle {
        id: background
        anchors.fill: parent
        anchors.leftMargin: 6
        anchors.rightMargin: 6
        radius: 8
        color: row.dragging ? Theme.panel
                            : row.selected ? Qt.rgba(Theme.ink.r, Theme.ink.g, Theme.ink.b, 0.16)
                                           : (pointer.containsMouse ? Qt.rgba(Theme.ink.r, Theme.ink.g, Theme.ink.b, 0.05) : "transparent")
        border.width: row.dragging || row.selected ? 1 : 0
        border.color: row.dragging ? Theme.line : Qt.rgba(Theme.ink.r, Theme.ink.g, Theme.ink.b, 0.55)
        FocusRing {
            shown: row.activeFocus
            gap: 0
        }
    }

    MouseArea {
        id: pointer
        objectName: "rowPointer"
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        hoverEnabled: true
        // From the press on: the list would otherwise take a drag of a long, scrolling list
        // for a flick at the same distance the row starts its own drag.
        preventStealing: pressed_
        property real pressY: 0
        property real pressX: 0
        property bool pressed_: false
        property bool dragging: false
        property real offset: 0
        property real viewY: 0

        onPressed: mouse => {
            if (mouse.button === Qt.RightButton) {
                row.menuRequested(row, mouse.x, mouse.y)
                return
            }
            pressed_ = true
            const p = mapToItem(row.parent, mouse.x, mouse.y)
            pressX = p.x
            pressY = p.y
        }
        onPositionChanged: mouse => {
            if (!pressed_)
                return
            const p = mapToItem(row.parent, mouse.x, mouse.y)
            viewY = mapToItem(row.ListView.view, mouse.x, mouse.y).y
            if (!dragging && Math.hypot(p.x - pressX, p.y - pressY) > row.dragSlop) {
                dragging = true
                row.dragStarted()
            }
            if (dragging) {
                offset = p.y - pressY
                row.dragMoved(row.y + offset + row.height / 2)
            }
        }
        onReleased: mouse => {
            if (mouse.button !== Qt.LeftButton || !pressed_)
                return
            pressed_ = false
            if (dragging) {
                dragging = false
                offset = 0
                row.dropped()
            } else {
                row.selectRequested()
            }
        }
        onCanceled: {
            pressed_ = false
            if (dragging) {
                dragging = false
                offset = 0
                row.dropped()
            }
        }
    }

    ColumnLayout {
        id: fullColumn
        visible: !row.compact
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: 16
        anchors.rightMargin: 10
        spacing: 6

        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            ProtectionDot {
                objectName: "protectionDot"
                color: Theme[row.statusColor]
                text: row.statusText
            }
            Label {
                objectName: "rowLabel"
                Layout.fillWidth: true
                text: row.label
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                color: Theme.ink
                font.weight: row.selected ? Font.Bold : Font.Normal
            }
            AccountModeBadge {
                isDemo: row.isDemo
            }
            Loader {
                id: fullMenuLoader
                active: !row.compact
                sourceComponent: menuButtonComponent
            }
        }
        RowLayout {
            objectName: "metrics"
            Layout.fillWidth: true
            Layout.leftMargin: 18
            visible: row.hasMetrics
            spacing: 8
            SidebarMetric {
                Layout.fillWidth: true
                visible: row.equityText.length > 0
                label: L.equity
                value: row.equityText
            }
            Item {
                Layout.fillWidth: true
                visible: row.equityText.length === 0
            }
            SidebarMetric {
                id: streakMetric
                Layout.maximumWidth: 104
                visible: row.hasStreak
                alignEnd: true
                label: L.streakSidebarLabel
                value: row.streakText
                valueColor: row.streakColor.length > 0 ? Theme[row.streakColor] : Theme.muted
                HoverHandler {
                    id: streakHover
                }
                // Also for the keyboard: shown while the row has the focus.
                ToolTip.visible: streakHover.hovered || (row.activeFocus && !row.compact)
                ToolTip.delay: Theme.tooltipDelay
                ToolTip.text: row.streakTooltip
            }
        }
    }

    ColumnLayout {
        id: compactColumn
        visible: row.compact
        anchors.centerIn: parent
        spacing: 4
        ProtectionDot {
            Layout.alignment: Qt.AlignHCenter
            color: Theme[row.statusColor]
            text: row.statusText
        }
        Label {
            objectName: "rowInitials"
            Layout.alignment: Qt.AlignHCenter
            text: row.initials
            textFormat: Text.PlainText
            font.weight: Font.Bold
            color: Theme.ink
        }
        AccountModeBadge {
            Layout.alignment: Qt.AlignHCenter
            isDemo: row.isDemo
        }
        Loader {
            id: compactMenuLoader
            Layout.alignment: Qt.AlignHCenter
            active: row.compact && row.selected
            visible: active
            sourceComponent: menuButtonComponent
        }
    }

    Component {
        id: menuButtonComponent
        IconButton {
            objectName: "accountMenuButton"
            iconName: "more_vert"
            text: L.accountMenu
            implicitWidth: 28
            implicitHeight: 28
            // The list is one tab stop; the menu key and Shift+F10 open this menu.
            focusPolicy: Qt.NoFocus
            onClicked: row.menuRequested(this, undefined, undefined)
            Accessible.name: row.menuName
        }
    }

    // The label is the user's own text: plain text.
    PlainToolTip {
        visible: row.compact && (pointer.containsMouse || row.activeFocus) && !row.dragging
        text: row.compactTooltip
    }

    Accessible.role: Accessible.ListItem
    Accessible.name: row.label
    Accessible.description: row.details
    Accessible.selectable: true
    Accessible.selected: row.selected
    Accessible.focusable: true
    Accessible.focused: row.activeFocus
    Accessible.onPressAction: row.selectRequested()
}
