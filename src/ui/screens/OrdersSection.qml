import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kestrand.Theme
import Kestrand.L10n
import Kestrand.State
import Kestrand.Controls

// The active orders: over-limit and reduce-only markers, size (with the filled part as its
// tooltip), price and value; columns dropped as the width asks.
ColumnLayout {
    id: section
    required property OrdersModel orders

    spacing: 6
    Binding {
        target: section.orders
        property: "tableWidth"
        value: section.width
    }

    SectionHeader {
        Layout.fillWidth: true
        Layout.bottomMargin: 4
        title: L.ordersTitle
        count: section.orders.count
    }
    EmptyPanel {
        Layout.fillWidth: true
        visible: section.orders.count === 0
        iconName: "receipt_long"
        title: L.noOrders
        hint: L.noOrdersHint
    }
    MiniTableHeader {
        Layout.fillWidth: true
        Layout.leftMargin: 15
        Layout.rightMargin: 15
        visible: section.orders.count > 0
        symbolLabel: L.colSymbol
        columns: section.orders.columns
        badgeBlock: section.orders.badgeBlock
    }
    Repeater {
        model: section.orders
        delegate: TilePanel {
            id: tile
            required property string symbol
            required property bool isBuy
            required property string badgeText
            required property bool overLimit
            required property string overLimitTip
            required property bool reduceOnly
            required property string reduceOnlyTip
            required property string sizeText
            required property string filledTip
            required property string priceText
            required property string valueText

            objectName: "orderTile"
            Layout.fillWidth: true
            inset: 15
            borderColor: overLimit ? Qt.rgba(Theme.warn.r, Theme.warn.g, Theme.warn.b, 0.6) : Theme.line

            RowLayout {
                width: parent.width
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
                    Layout.leftMargin: 12
                    Layout.preferredWidth: 64
                    implicitHeight: badge.implicitHeight
                    MiniBadge {
                        id: badge
                        width: Math.min(implicitWidth, 64)
                        anchors.verticalCenter: parent.verticalCenter
                        text: tile.badgeText
                        tint: tile.isBuy ? Theme.ok : Theme.danger
                    }
                }
                Marker {
                    objectName: "overLimitMarker"
                    Layout.leftMargin: 12
                    shown: tile.overLimit
                    iconName: "warning"
                    tint: Theme.warn
                    tip: tile.overLimitTip
                }
                Marker {
                    objectName: "reduceOnlyMarker"
                    shown: tile.reduceOnly
                    iconName: "shield"
                    tint: Theme.muted
                    tip: tile.reduceOnlyTip
                }
                NumericCell {
                    id: sizeCell
                    objectName: "sizeCell"
                    visible: section.orders.showSize
                    cellWidth: 84
                    text: tile.sizeText
                    HoverHandler {
                        id: sizeHover
                    }
                    ToolTip.visible: sizeHover.hovered && tile.filledTip.length > 0
                    ToolTip.delay: Theme.tooltipDelay
                    ToolTip.text: tile.filledTip
                    Accessible.description: tile.filledTip
                }
                NumericCell {
                    objectName: "priceCell"
                    visible: section.orders.showPrice
                    cellWidth: 104
                    text: tile.priceText
                }
                NumericCell {
                    objectName: "valueCell"
                    cellWidth: 116
                    text: tile.valueText
                    tint: tile.overLimit ? Theme.warn : Theme.ink
                }
            }
        }
    }
}
