import QtQuick
import Kestrand.State

// The window's content: the workspace.
Item {
    id: shellView
    required property ShellModel shell

    WorkspaceView {
        anchors.fill: parent
        workspace: shellView.shell.workspace
        settings: shellView.shell.settings
        card: shellView.shell.card
    }
}
