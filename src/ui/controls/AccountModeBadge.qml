import QtQuick
import Kestrand.Theme
import Kestrand.L10n

// DEMO in the caution colour or REAL in the live-money colour.
MiniBadge {
    property bool isDemo: false
    text: isDemo ? L.badgeDemo : L.badgeReal
    tint: isDemo ? Theme.warn : Theme.live
}
