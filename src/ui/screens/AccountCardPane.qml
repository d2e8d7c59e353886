import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kestrand.Theme
import Kestrand.State

// The selected account's card in a vertical scroll area, centred, at most 1100 px wide.
// The card is keyed by account: another account builds a new card (typed keys, open parts
// and focus go; unapplied limits stay in the drafts store).
ScrollView {
    id: pane
    required property AccountCardModel cardModel

    contentWidth: availableWidth
    clip: true
    ScrollBar.vertical.policy: ScrollBar.AsNeeded

    Flickable {
        id: flick
        objectName: "cardFlickable"
        contentWidth: width
        contentHeight: holder.height + 48
        boundsBehavior: Flickable.StopAtBounds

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
