import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Templates as T
import Kestrand.Theme
import Kestrand.L10n
import Kestrand.State
import Kestrand.Controls

// Asks before an apply that cuts positions at market. Closes with answered(true) for
// Apply, answered(false) for Cancel, Escape or a click outside.
Dialog {
    id: dialog
    required property ProtectionForm form
    signal answered(bool confirmed)
    property bool _answered: false
    property Item _returnFocus: null

    // Named by its heading for assistive technology; the heading itself is drawn below.
    title: L.cutTitle
    header: Item {}
    modal: true
    focus: true
    onAboutToShow: _returnFocus = heading.Window.activeFocusItem
    parent: T.Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(480, (parent ? parent.width : 528) - 48)
    padding: 20
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    onOpened: {
        _answered = false
        cancelButton.forceActiveFocus(Qt.TabFocusReason)
    }
    onClosed: {
        if (!_answered) {
            _answered = true
            answered(false)
        }
        const target = _returnFocus
        _returnFocus = null
        if (target && target.visible && target.enabled)
            target.forceActiveFocus(Qt.OtherFocusReason)
    }
    function finish(confirmed) {
        _answered = true
        answered(confirmed)
        close()
    }

    background: Rectangle {
        radius: 12
        color: Theme.card
        border.color: Theme.line
    }
    contentItem: ColumnLayout {
        spacing: 12
        Icon {
            name: "warning"
            size: 28
            color: Theme.danger
        }
        Label {
            id: heading
            Layout.fillWidth: true
            text: L.cutTitle
            color: Theme.ink
            font.pixelSize: 17
            font.weight: Font.Bold
            wrapMode: Text.Wrap
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Label {
            objectName: "cutBody"
            Layout.fillWidth: true
            text: dialog.form.cutBody
            color: Theme.ink
            font.pixelSize: 15
            wrapMode: Text.Wrap
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Label {
            Layout.fillWidth: true
            text: L.cutTail
            color: Theme.muted
            font.pixelSize: 12
            wrapMode: Text.Wrap
        }
        Label {
            objectName: "cutOrders"
            Layout.fillWidth: true
            visible: dialog.form.cutShowsOrders
            text: L.cutOrders
            color: Theme.ink
            wrapMode: Text.Wrap
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 8
            spacing: 8
            Item {
                Layout.fillWidth: true
            }
            Button {
                id: cancelButton
                objectName: "cutCancel"
                text: L.cancel
                flat: true
                onClicked: dialog.finish(false)
                contentItem: Label {
                    text: cancelButton.text
                    color: Theme.ink
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                background: Rectangle {
                    implicitHeight: 36
                    radius: 8
                    color: cancelButton.hovered ? Theme.panel : "transparent"
                    border.color: "transparent"
                    FocusRing {
                        shown: cancelButton.activeFocus
                    }
                }
                Accessible.name: text
                Accessible.onPressAction: clicked()
            }
            FilledButton {
                objectName: "cutApply"
                text: L.limitsApply
                fill: Theme.danger
                onClicked: dialog.finish(true)
            }
        }
    }
}
