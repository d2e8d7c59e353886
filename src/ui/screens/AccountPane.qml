import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kestrand.Theme
import Kestrand.L10n
import Kestrand.State
import Kestrand.Controls

// The selected account's place: with no account, the empty state that offers to add one;
// otherwise the account (its card goes here, keyed by the account id).
Item {
    id: pane
    required property WorkspaceState workspace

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

    Label {
        objectName: "selectedLabel"
        visible: pane.workspace.accountCount > 0
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 24
        text: pane.workspace.selectedLabel
        elide: Text.ElideRight
        font.pixelSize: 20
        font.weight: Font.DemiBold
        color: Theme.ink
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
}
