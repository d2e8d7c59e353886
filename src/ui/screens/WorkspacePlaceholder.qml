import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kestrand.Theme
import Kestrand.L10n
import Kestrand.State
import Kestrand.Controls

// Where the workspace goes: with no account, the empty state that offers to add one;
// otherwise the selected account's card.
Item {
    id: workspace
    required property ShellModel shell

    EmptyState {
        objectName: "emptyState"
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 420)
        visible: workspace.shell.accountCount === 0
        iconName: "account_balance_wallet"
        title: L.noAccounts
        hint: L.noAccountsHint

        FilledButton {
            objectName: "emptyAddButton"
            text: L.accountAdd
            iconName: "add"
            onClicked: workspace.shell.addAccount()
        }
    }

    Binding {
        target: workspace.shell.card
        property: "selectedId"
        value: workspace.shell.selectedAccountId
    }
    AccountCardPane {
        anchors.fill: parent
        visible: workspace.shell.accountCount > 0
        cardModel: workspace.shell.card
    }
}
