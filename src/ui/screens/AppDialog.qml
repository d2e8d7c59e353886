import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import QtQuick.Layouts
import Kestrand.Theme
import Kestrand.Controls

// A modal dialog in the window's overlay: a card with a title, the content and a row of
// buttons at the right. Escape and a click outside close it without a result. It takes the
// keyboard focus when it opens (`initialFocus`, else its first button) and gives it back
// where it was when it closes (or to `fallbackFocus` when that item is gone).
Dialog {
    id: dialog
    property string iconName
    property color iconColor: Theme.ink
    property int maxWidth: 440
    default property alias body: bodyColumn.data
    property alias buttons: buttonRow.data
    property Item initialFocus: null
    property Item fallbackFocus: null
    property Item _returnFocus: null

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    modal: true
    focus: true

    onAboutToShow: _returnFocus = bodyColumn.Window.activeFocusItem
    onOpened: {
        const target = initialFocus ? initialFocus : buttonRow.children[buttonRow.children.length - 1]
        if (target)
            target.forceActiveFocus(Qt.TabFocusReason)
    }
    onClosed: {
        const overlay = T.Overlay.overlay
        let target = _returnFocus
        for (let p = target; p; p = p.parent) {
            if (p === overlay) {
                target = null  // a menu or popup that is gone by now
                break
            }
        }
        if (!target || !target.visible || !target.enabled)
            target = fallbackFocus
        _returnFocus = null
        if (target)
            target.forceActiveFocus(Qt.OtherFocusReason)
    }
    width: Math.min(maxWidth, (parent ? parent.width : maxWidth) - 32)
    padding: 20
    topPadding: 20
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    T.Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.35)
    }
    background: Rectangle {
        radius: 12
        color: Theme.card
        border.color: Theme.line
    }
    header: Item {}
    footer: Item {}

    contentItem: ColumnLayout {
        spacing: 12
        RowLayout {
            Layout.fillWidth: true
            spacing: 10
            Icon {
                visible: dialog.iconName.length > 0
                name: dialog.iconName
                size: 22
                color: dialog.iconColor
                Layout.alignment: Qt.AlignTop
            }
            Label {
                objectName: "dialogTitle"
                Layout.fillWidth: true
                text: dialog.title
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 17
                font.weight: Font.DemiBold
                color: Theme.ink
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
        }
        ColumnLayout {
            id: bodyColumn
            Layout.fillWidth: true
            spacing: 10
        }
        Flow {
            id: buttonRow
            Layout.fillWidth: true
            Layout.topMargin: 6
            layoutDirection: Qt.RightToLeft
            spacing: 8
        }
    }
}
