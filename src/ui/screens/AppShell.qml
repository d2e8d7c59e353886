import QtQuick
import Kestrand.State

// The window's content: the workspace.
Item {
    id: shellView
    required property ShellModel shell

    // Quitting without the tray menu (and without a pointer).
    Shortcut {
        // Ctrl+Q (Cmd+Q on macOS); StandardKey.Quit is empty on some platforms.
        sequence: "Ctrl+Q"
        context: Qt.ApplicationShortcut
        onActivated: {
            // While protection is on, quitting asks first: protection stops with the program.
            const warning = shellView.shell.quitWarningText()
            if (warning === "")
                shellView.shell.requestQuit()
            else
                quitDialog.openWith(warning)
        }
    }

    QuitDialog {
        id: quitDialog
        objectName: "quitDialog"
        onConfirmed: shellView.shell.requestQuit()
    }
    Connections {
        target: shellView.shell
        function onQuitConfirmationRequested(warning) {
            quitDialog.openWith(warning)
        }
    }

    WorkspaceView {
        anchors.fill: parent
        workspace: shellView.shell.workspace
        settings: shellView.shell.settings
        card: shellView.shell.card
    }
}
