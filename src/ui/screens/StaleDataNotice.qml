import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kestrand.Theme
import Kestrand.Controls

// One line in `warn` while the account's data is stale: how long since the last update,
// with the time of that update as its tooltip.
RowLayout {
    id: notice
    property string text
    property string tooltip

    spacing: 8
    Icon {
        name: "sync_problem"
        size: 18
        color: Theme.warn
    }
    Label {
        id: label
        objectName: "staleText"
        Layout.fillWidth: true
        text: notice.text
        color: Theme.warn
        font.weight: Font.DemiBold
        elide: Text.ElideRight
        maximumLineCount: 1
        HoverHandler {
            id: hover
        }
        ToolTip.visible: hover.hovered && notice.tooltip.length > 0
        ToolTip.delay: Theme.tooltipDelay
        ToolTip.text: notice.tooltip
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        Accessible.description: notice.tooltip
    }
}
