import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kestrand.Theme
import Kestrand.L10n
import Kestrand.State
import Kestrand.Controls

// The accounts list in display order with the add button; compact shows icons only.
Rectangle {
    id: sidebar
    required property ShellModel shell
    property bool compact: false

    color: Theme.card

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 8
        spacing: 4

        ListView {
            id: list
            objectName: "accountsList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            spacing: 2
            model: sidebar.shell.accounts
            Accessible.role: Accessible.List
            Accessible.name: L.noAccounts
            delegate: ItemDelegate {
                id: row
                required property string accountId
                required property string label
                width: ListView.view.width
                height: 40
                highlighted: accountId === sidebar.shell.selectedAccountId
                contentItem: RowLayout {
                    spacing: 8
                    Icon {
                        name: "account_balance_wallet"
                        size: 18
                        color: row.highlighted ? Theme.ink : Theme.muted
                        Layout.alignment: sidebar.compact ? Qt.AlignHCenter : Qt.AlignLeft
                    }
                    Label {
                        visible: !sidebar.compact
                        text: row.label
                        elide: Text.ElideRight
                        color: Theme.ink
                        Layout.fillWidth: true
                    }
                }
                background: Rectangle {
                    radius: 6
                    color: row.highlighted ? Theme.panel : (row.hovered ? Theme.panel : "transparent")
                }
                ToolTip.visible: sidebar.compact && hovered
                ToolTip.delay: Theme.tooltipDelay
                ToolTip.text: label
                Accessible.name: label
                Accessible.selectable: true
                Accessible.selected: highlighted
            }
        }

        IconButton {
            visible: sidebar.compact
            Layout.alignment: Qt.AlignHCenter
            iconName: "add"
            text: L.accountAdd
            onClicked: sidebar.shell.addAccount()
        }
        Button {
            id: addButton
            visible: !sidebar.compact
            Layout.fillWidth: true
            text: L.accountAdd
            flat: true
            contentItem: RowLayout {
                spacing: 8
                Icon {
                    name: "add"
                    size: 18
                }
                Label {
                    text: addButton.text
                    color: Theme.ink
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                }
            }
            background: Rectangle {
                implicitHeight: 36
                radius: 8
                color: addButton.hovered ? Theme.panel : "transparent"
                border.color: Theme.line
            }
            onClicked: sidebar.shell.addAccount()
            Accessible.name: text
            Accessible.onPressAction: clicked()
        }
    }
}
