import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kestrand.Theme
import Kestrand.L10n
import Kestrand.State
import Kestrand.Controls

// The open positions: header with count, column labels and one tile per position; the
// numeric columns that do not fit the width are dropped (the same for header and tiles).
ColumnLayout {
    id: section
    required property PositionsModel positions

    spacing: 6
    Binding {
        target: section.positions
        property: "tableWidth"
        value: section.width
    }

    SectionHeader {
        Layout.fillWidth: true
        Layout.bottomMargin: 4
        title: L.positionsTitle
        count: section.positions.count
    }
    EmptyPanel {
        Layout.fillWidth: true
        visible: section.positions.count === 0
        iconName: "inbox"
        title: L.noPositions
        hint: L.noPositionsHint
    }
    MiniTableHeader {
        Layout.fillWidth: true
        Layout.leftMargin: 15
        Layout.rightMargin: 15
        visible: section.positions.count > 0
        symbolLabel: L.colSymbol
        columns: section.positions.columns
        badgeBlock: section.positions.badgeBlock
    }
    Repeater {
        model: section.positions
        delegate: TilePanel {
            id: tile
            required property string symbol
            required property bool isLong
            required property string badgeText
            required property string sizeText
            required property string valueText
            required property string pnlText
            required property string pnlTone
            required property bool hasUsage
            required property real usageFill
            required property string usageText
            required property string usageTone
            required property bool nearLimit
            readonly property color sideColor: isLong ? Theme.ok : Theme.danger

            objectName: "positionTile"
            Layout.fillWidth: true
            inset: 15
            borderColor: nearLimit ? Qt.rgba(Theme.danger.r, Theme.danger.g, Theme.danger.b, 0.5) : Theme.line

            ColumnLayout {
                width: parent.width
                spacing: 8
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 0
                    Label {
                        Layout.fillWidth: true
                        text: tile.symbol
                        textFormat: Text.PlainText
                        color: Theme.ink
                        font.weight: Font.Bold
                        elide: Text.ElideRight
                    }
                    Item {
                        Layout.preferredWidth: 108
                        implicitHeight: badge.implicitHeight
                        MiniBadge {
                            id: badge
                            x: 12
                            width: Math.min(implicitWidth, 96)
                            anchors.verticalCenter: parent.verticalCenter
                            text: tile.badgeText
                            tint: tile.sideColor
                        }
                    }
                    NumericCell {
                        objectName: "sizeCell"
                        visible: section.positions.showSize
                        cellWidth: 84
                        text: tile.sizeText
                    }
                    NumericCell {
                        cellWidth: 116
                        text: tile.valueText
                    }
                    NumericCell {
                        cellWidth: 100
                        emphasis: true
                        text: tile.pnlText
                        tint: tile.pnlTone === "" ? Theme.ink : Theme[tile.pnlTone]
                    }
                }
                UsageBar {
                    Layout.fillWidth: true
                    visible: tile.hasUsage
                    fill: tile.usageFill
                    tint: Theme[tile.usageTone === "muted" ? "ink" : tile.usageTone]
                }
                Label {
                    objectName: "usageLine"
                    Layout.fillWidth: true
                    visible: tile.hasUsage
                    text: tile.usageText
                    color: Theme[tile.usageTone]
                    font.pixelSize: 12
                    elide: Text.ElideRight
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }
        }
    }
}
