import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kestrand.Theme
import Kestrand.L10n
import Kestrand.State
import Kestrand.Controls

// The workspace, top to bottom: the unsupported-version banner (only then), the sidebar
// beside the section area, a divider and the status bar. The sidebar turns compact below
// 900 logical pixels. The section area keeps both panes and shows the open one.
Item {
    id: view
    required property WorkspaceState workspace
    required property SettingsForm settings
    required property AccountCardModel card
    readonly property bool compact: width < 900

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        UnsupportedVersionBanner {
            objectName: "unsupportedBanner"
            Layout.fillWidth: true
            visible: view.workspace.updatePrompt === "unsupported"
            version: view.workspace.currentVersion
            onOpenRequested: view.workspace.requestUpdatePage()
        }

        // Anchored rather than a row layout: Qt 6.4's row layout applies a changed
        // preferred width one resize late.
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            AccountsSidebar {
                id: sidebar
                objectName: "sidebar"
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                width: view.compact ? 64 : 320
                workspace: view.workspace
                compact: view.compact
                onOpenRequested: accountPane.focusCard()
            }
            Item {
                anchors.left: sidebar.right
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.bottom: parent.bottom

                AccountPane {
                    id: accountPane
                    objectName: "accountPane"
                    anchors.fill: parent
                    visible: view.workspace.section === "accounts"
                    workspace: view.workspace
                    cardModel: view.card
                }
                SectionPane {
                    objectName: "settingsPane"
                    anchors.fill: parent
                    visible: view.workspace.section === "settings"
                    title: L.navSettings
                    onCloseRequested: view.workspace.toggleSection("settings")

                    SettingsScreen {
                        anchors.fill: parent
                        settings: view.settings
                    }
                }
            }
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: Theme.line
        }
        StatusBar {
            objectName: "statusBar"
            Layout.fillWidth: true
            workspace: view.workspace
        }
    }

    RenameDialog {
        id: renameDialog
        objectName: "renameDialog"
        fallbackFocus: sidebar.list
        onRenamed: (accountId, text) => view.workspace.renameAccount(accountId, text)
    }
    RemoveDialog {
        id: removeDialog
        objectName: "removeDialog"
        fallbackFocus: sidebar.list
        onConfirmed: accountId => view.workspace.removeAccount(accountId)
    }
    UpdateDialog {
        id: updateDialog
        objectName: "updateDialog"
        notes: view.workspace.updateNotes
        onOpenRequested: view.workspace.openUpdatePage()
    }
    Connections {
        target: view.workspace
        function onRenameRequested(accountId, label) {
            renameDialog.openFor(accountId, label)
        }
        function onRemoveRequested(accountId, label) {
            removeDialog.openFor(accountId, label)
        }
        function onPopupsDismissed() {
            renameDialog.close()
            removeDialog.close()
            updateDialog.close()
        }
        function onUpdateDialogRequested(openPositions) {
            updateDialog.openPositions = openPositions
            updateDialog.open()
        }
    }
}
