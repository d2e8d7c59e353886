import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kestrand.Theme
import Kestrand.L10n
import Kestrand.Controls

// The update offer in the status bar: "Version … is available" and an Update button.
RowLayout {
    id: entry
    property string version
    signal openRequested

    spacing: 8
    Icon {
        name: "download"
        size: 16
        color: Theme.muted
    }
    Label {
        objectName: "updateText"
        Layout.fillWidth: true
        text: {
            L.languageCode
            return L.updateAvailable(entry.version)
        }
        textFormat: Text.PlainText
        color: Theme.muted
        elide: Text.ElideRight
        maximumLineCount: 1
    }
    TextButton {
        objectName: "updateButton"
        text: L.updateAction
        onClicked: entry.openRequested()
    }
}
