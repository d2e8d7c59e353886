import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kestrand.Theme
import Kestrand.L10n
import Kestrand.State
import Kestrand.Controls

// The bottom line: protection across all accounts, the update offer (when available, and
// not while the unsupported banner shows) and the settings entry.
Rectangle {
    id: bar
    required property WorkspaceState workspace

    implicitHeight: 38
    color: Theme.panel

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 14
        anchors.rightMargin: 8
        spacing: 10

        Icon {
            objectName: "summaryIcon"
            name: bar.workspace.summaryFilled ? "verified_user" : "gpp_maybe"
            size: 18
            color: Theme[bar.workspace.summaryColor]
        }
        Label {
            objectName: "summaryText"
            Layout.fillWidth: true
            text: bar.workspace.summaryText
            textFormat: Text.PlainText
            color: Theme[bar.workspace.summaryColor]
            font.weight: Font.DemiBold
            elide: Text.ElideRight
            maximumLineCount: 1
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        UpdateStatusEntry {
            objectName: "updateEntry"
            visible: bar.workspace.updatePrompt === "available"
            version: bar.workspace.latestVersion
            Layout.maximumWidth: bar.width * 0.5
            onOpenRequested: bar.workspace.requestUpdatePage()
        }
        StatusEntry {
            objectName: "settingsEntry"
            iconName: "settings"
            text: L.navSettings
            selected: bar.workspace.section === "settings"
            onClicked: bar.workspace.toggleSection("settings")
        }
    }
}
