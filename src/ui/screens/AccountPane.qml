import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kestrand.Theme
import Kestrand.L10n
import Kestrand.State
import Kestrand.Controls

// The selected account's place: with no account, the empty state that offers to add one;
// otherwise the selected account's card (keyed by the account id).
Item {
    id: pane
    required property WorkspaceState workspace
    required property AccountCardModel cardModel

    EmptyState {
        objectName: "emptyState"
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 420)
        visible: pane.workspace.accountCount === 0
        iconName: "account_balance_wallet"
        title: L.noAccounts
        hint: L.noAccountsHint

        FilledButton {
            objectName: "emptyAddButton"
            text: L.accountAdd
            iconName: "add"
            onClicked: pane.workspace.addAccount()
        }
    }

    function focusCard() {
        cardPane.focusFirst()
    }
    AccountCardPane {
        id: cardPane
        objectName: "accountCardPane"
        anchors.fill: parent
        visible: pane.workspace.accountCount > 0
        cardModel: pane.cardModel
    }
}
