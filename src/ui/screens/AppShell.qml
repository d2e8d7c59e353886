import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kestrand.Theme
import Kestrand.L10n
import Kestrand.State
import Kestrand.Controls

// The window's content: the accounts sidebar and the workspace side by side, a divider and
// the status line. The sidebar turns compact below 900 logical pixels.
Item {
    id: shellView
    required property ShellModel shell
    readonly property bool compact: width < 900

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0

            AccountsSidebar {
                objectName: "sidebar"
                Layout.fillHeight: true
                Layout.preferredWidth: shellView.compact ? 64 : 248
                shell: shellView.shell
                compact: shellView.compact
            }
            Rectangle {
                Layout.fillHeight: true
                Layout.preferredWidth: 1
                color: Theme.line
            }
            WorkspacePlaceholder {
                Layout.fillWidth: true
                Layout.fillHeight: true
                shell: shellView.shell
            }
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: Theme.line
        }
        StatusLine {
            Layout.fillWidth: true
            shell: shellView.shell
        }
    }
}
