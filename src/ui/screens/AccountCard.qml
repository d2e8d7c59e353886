import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kestrand.Theme
import Kestrand.L10n
import Kestrand.State
import Kestrand.Controls

// The selected account's card, top to bottom: the stale-data notice, the connection error
// with Retry, protection, positions, orders, events and, below a divider, the API keys.
ColumnLayout {
    id: card
    required property AccountCardModel cardModel
    // The scroll area the card sits in (the keys section scrolls itself into view).
    property Flickable flickable: null

    spacing: 20

    StaleDataNotice {
        objectName: "staleNotice"
        Layout.fillWidth: true
        visible: card.cardModel.stale
        text: card.cardModel.staleText
        tooltip: card.cardModel.staleTooltip
    }
    ErrorNote {
        objectName: "cardErrorNote"
        Layout.fillWidth: true
        visible: card.cardModel.showErrorNote
        text: card.cardModel.errorText
        retryable: true
        onRetry: card.cardModel.retry()
    }
    ProtectionSection {
        objectName: "protectionSection"
        Layout.fillWidth: true
        form: card.cardModel.protection
        pendingChanges: card.cardModel.pendingChanges
        onOpenKeys: card.cardModel.openKeys()
        onCancelPending: field => card.cardModel.cancelPendingChange(field)
    }
    PositionsSection {
        objectName: "positionsSection"
        Layout.fillWidth: true
        positions: card.cardModel.positions
    }
    OrdersSection {
        objectName: "ordersSection"
        Layout.fillWidth: true
        orders: card.cardModel.orders
    }
    EventsSection {
        objectName: "eventsSection"
        Layout.fillWidth: true
        events: card.cardModel.events
    }
    Rectangle {
        Layout.fillWidth: true
        Layout.preferredHeight: 1
        color: Theme.line
    }
    ApiKeysSection {
        objectName: "apiKeysSection"
        Layout.fillWidth: true
        form: card.cardModel.apiKeys
        flickable: card.flickable
    }
}
