import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kestrand.Theme
import Kestrand.L10n
import Kestrand.State
import Kestrand.Controls

// The selected account's card in a vertical scroll area, centred, at most 1100 px wide.
// The card is keyed by account: another account builds a new card (typed keys, open parts
// and focus go; unapplied limits stay in the drafts store). The area follows the keyboard
// focus, so a control reached by Tab is always in view.
Item {
    id: pane
    required property AccountCardModel cardModel

    clip: true

    // The card's first control takes the focus (Enter on an account in the list).
    function focusFirst() {
        const first = holder.nextItemInFocusChain(true)
        if (first && pane.isInside(first))
            first.forceActiveFocus(Qt.TabFocusReason)
    }
    function isInside(item) {
        for (let p = item; p; p = p.parent) {
            if (p === holder)
                return true
        }
        return false
    }
    function ensureVisible(item) {
        if (!item || !pane.isInside(item))
            return
        const top = item.mapToItem(flick.contentItem, 0, 0).y
        const margin = 16
        if (top - margin < flick.contentY)
            flick.contentY = Math.max(0, top - margin)
        else if (top + item.height + margin > flick.contentY + flick.height)
            flick.contentY = Math.max(0, Math.min(top + item.height + margin - flick.height,
                                                  flick.contentHeight - flick.height))
    }
    Connections {
        target: pane.Window.window
        function onActiveFocusItemChanged() {
            pane.ensureVisible(pane.Window.activeFocusItem)
            // Positions above the item may still change in this frame's layout pass.
            Qt.callLater(() => pane.ensureVisible(pane.Window.activeFocusItem))
        }
    }
    // A part that opens with the focus in it (the keys body) grows the card after the
    // focus moved: look again once the height is known.
    Connections {
        target: flick
        function onContentHeightChanged() {
            pane.ensureVisible(pane.Window.activeFocusItem)
        }
    }

    Flickable {
        id: flick
        objectName: "cardFlickable"
        anchors.fill: parent
        contentWidth: width
        contentHeight: holder.height + 48
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {
            // Always shown while the card is taller than the area, not only while scrolling.
            policy: flick.contentHeight > flick.height ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
            Accessible.name: L.accountCardName
        }

        Item {
            id: holder
            width: Math.min(flick.width - 48, 1100)
            x: (flick.width - width) / 2
            y: 24
            height: childrenRect.height

            Repeater {
                // One element per shown account id: a new id replaces the card.
                model: pane.cardModel.hasAccount ? [pane.cardModel.accountId] : []
                delegate: AccountCard {
                    objectName: "accountCard"
                    width: holder.width
                    cardModel: pane.cardModel
                    flickable: flick
                }
            }
        }
    }
}
