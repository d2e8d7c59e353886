import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kestrand.Theme
import Kestrand.L10n
import Kestrand.State
import Kestrand.Controls

// Where the workspace goes: with no account, the empty state that offers to add one;
// otherwise the first account's name until the account card takes this place.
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

    Label {
        objectName: "selectedLabel"
        visible: workspace.shell.accountCount > 0
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 24
        text: workspace.shell.selectedLabel
        elide: Text.ElideRight
        font.pixelSize: 20
        font.weight: Font.DemiBold
        color: Theme.ink
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
}
