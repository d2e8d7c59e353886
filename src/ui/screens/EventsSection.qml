import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kestrand.Theme
import Kestrand.L10n
import Kestrand.State
import Kestrand.Controls

// What protection did: the latest events (at most twenty rows; the header counts all) in
// one panel, an icon and colour per kind.
ColumnLayout {
    id: section
    required property EventsModel events

    spacing: 6
    SectionHeader {
        Layout.fillWidth: true
        Layout.bottomMargin: 4
        title: L.eventsTitle
        count: section.events.total
    }
    EmptyPanel {
        Layout.fillWidth: true
        visible: section.events.total === 0
        iconName: "history"
        title: L.noEvents
        hint: L.noEventsHint
    }
    TilePanel {
        Layout.fillWidth: true
        visible: section.events.total > 0
        inset: 6
        Column {
            width: parent.width
            Repeater {
                model: section.events
                delegate: Column {
                    id: tile
                    required property int index
                    required property string icon
                    required property string tone
                    required property string dateTimeText
                    required property string timeText
                    required property string symbol
                    required property string message
                    required property string spokenText

                    objectName: "eventTile"
                    width: parent.width
                    Rectangle {
                        visible: tile.index > 0
                        width: parent.width
                        height: 1
                        color: Theme.line
                    }
                    RowLayout {
                        width: parent.width
                        spacing: 10
                        Item {
                            Layout.preferredWidth: 4
                        }
                        Icon {
                            Layout.alignment: Qt.AlignTop
                            Layout.topMargin: 9
                            name: tile.icon
                            size: 18
                            color: Theme[tile.tone]
                            HoverHandler {
                                id: iconHover
                            }
                            ToolTip.visible: iconHover.hovered
                            ToolTip.delay: Theme.tooltipDelay
                            ToolTip.text: tile.dateTimeText
                        }
                        Label {
                            Layout.alignment: Qt.AlignTop
                            Layout.topMargin: 10
                            text: tile.timeText
                            color: Theme.muted
                            font.pixelSize: 12
                            Accessible.ignored: true  // part of the message's spoken text
                        }
                        Label {
                            Layout.alignment: Qt.AlignTop
                            Layout.topMargin: 10
                            visible: tile.symbol.length > 0
                            // A common width for the usual symbols keeps the messages aligned.
                            Layout.preferredWidth: Math.max(implicitWidth, 76)
                            text: tile.symbol
                            textFormat: Text.PlainText
                            color: Theme.ink
                            font.pixelSize: 12
                            font.weight: Font.Bold
                            Accessible.ignored: true  // part of the message's spoken text
                        }
                        Label {
                            objectName: "eventMessage"
                            Layout.fillWidth: true
                            Layout.topMargin: 8
                            Layout.bottomMargin: 8
                            Layout.rightMargin: 6
                            text: tile.message
                            textFormat: Text.PlainText
                            color: Theme.ink
                            font.pixelSize: 13
                            wrapMode: Text.Wrap
                            Accessible.role: Accessible.StaticText
                            // Date and time, symbol and the outcome the icon shows.
                            Accessible.name: tile.spokenText
                        }
                    }
                }
            }
        }
    }
}
