import QtQuick
import QtQuick.Controls.Basic
import Kestrand.Theme

// A tooltip that shows its text as plain text: labels and errors come from outside and
// must never be read as markup.
ToolTip {
    id: tip
    delay: Theme.tooltipDelay
    contentItem: Text {
        text: tip.text
        textFormat: Text.PlainText
        font: tip.font
        color: Theme.background
        wrapMode: Text.Wrap
    }
    background: Rectangle {
        color: Theme.ink
        radius: 4
    }
}
