import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kestrand.Theme
import Kestrand.L10n
import Kestrand.State
import Kestrand.Controls

// The interface language: "Same as system · …" first, then the sixteen languages by their
// own names, machine translations tagged.
ComboBox {
    id: picker
    required property SettingsForm settings

    implicitWidth: 260
    model: settings.languages
    textRole: "name"
    valueRole: "value"
    currentIndex: settings.languageIndex
    onActivated: index => {
        const value = model[index].value
        currentIndex = Qt.binding(() => picker.settings.languageIndex)
        picker.settings.setLocale(value)
    }
    Accessible.name: L.language
    Accessible.description: settings.machineNote ? L.languageMachineNote : ""

    // A new list of entries (the language changed) resets the combo box to its first entry;
    // put the stored choice back once the list is in.
    function syncIndex() {
        currentIndex = Qt.binding(() => picker.settings.languageIndex)
    }
    Connections {
        target: picker.settings
        function onLanguagesChanged() {
            Qt.callLater(picker.syncIndex)
        }
    }

    delegate: ItemDelegate {
        id: item
        required property var modelData
        required property int index
        width: ListView.view ? ListView.view.width : picker.width
        highlighted: picker.highlightedIndex === index
        contentItem: RowLayout {
            spacing: 8
            Label {
                text: item.modelData.name
                color: Theme.ink
                font.weight: item.index === picker.currentIndex ? Font.DemiBold : Font.Normal
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
            Label {
                visible: item.modelData.machine
                text: L.languageMachine
                color: Theme.muted
                font.pixelSize: 11
            }
        }
        background: Rectangle {
            color: item.highlighted ? Theme.panel : "transparent"
        }
        Accessible.name: item.modelData.machine ? item.modelData.name + ", " + L.languageMachine : item.modelData.name
        Accessible.onPressAction: clicked()
    }
    // Our own arrow: the style's image indicator leaves a texture behind at exit (Qt 6.4).
    indicator: Icon {
        x: picker.width - width - 10
        y: (picker.height - height) / 2
        name: "expand_more"
        size: 20
        color: Theme.muted
    }
    contentItem: Label {
        leftPadding: 12
        rightPadding: picker.indicator.width + 8
        text: picker.displayText
        color: Theme.ink
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
    }
    background: Rectangle {
        implicitHeight: 36
        radius: 8
        color: Theme.panel
        border.color: picker.visualFocus ? Theme.ink : Theme.line
    }
    popup: Popup {
        y: picker.height + 2
        width: picker.width
        implicitHeight: Math.min(contentItem.implicitHeight + 8, 420)
        padding: 4
        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            model: picker.popup.visible ? picker.delegateModel : null
            currentIndex: picker.highlightedIndex
            ScrollIndicator.vertical: ScrollIndicator {}
        }
        background: Rectangle {
            radius: 8
            color: Theme.card
            border.color: Theme.line
        }
    }
}
