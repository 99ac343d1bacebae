// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Quenvo.DesignSystem

// A drop-down picker in the theme's colours: the chosen label on a quiet
// bordered field, and a list of the choices with a check mark on the chosen
// one. Only the user's choice emits `activated`.
T.ComboBox {
    id: control

    /// Sized to its widest choice instead of the usual fixed width, for
    /// short pickers at the end of a row.
    property bool fitsWidestChoice: false
    // The stock widest-text sizing measures only an editable field.
    readonly property real widestChoiceWidth: {
        const choices = control.model; // re-measured when the choices change
        let widest = 0;
        for (let i = 0; i < control.count; ++i)
            widest = Math.max(widest, metrics.advanceWidth(control.textAt(i)));
        return Math.ceil(widest);
    }
    // A choice's padding in the list: the check mark's side is the wide one.
    readonly property real choicePadding: 36

    implicitWidth: fitsWidestChoice ? widestChoiceWidth + leftPadding + rightPadding : 240
    implicitHeight: Math.max(implicitContentHeight + topPadding + bottomPadding, 26)
    // The chevron sits at the trailing edge, so the wide padding follows it.
    leftPadding: mirrored ? 28 : 10
    rightPadding: mirrored ? 10 : 28
    font: Theme.font.body
    Accessible.onPressAction: popup.open()

    FontMetrics {
        id: metrics
        font: control.font
    }

    contentItem: Text {
        text: control.displayText
        font: control.font
        color: Theme.palette.ink
        // Set, so that a right-to-left layout mirrors it even for a
        // left-to-right choice such as a language's own name.
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    indicator: SymbolImage {
        x: control.mirrored ? 8 : control.width - width - 8
        y: (control.height - height) / 2
        name: "chevron.down"
        size: 11
        color: Theme.palette.inkSecondary
    }
    background: Rectangle {
        radius: 7
        color: control.down ? Theme.current.surfaceSunken : Theme.current.surfaceRaised
        border.width: control.visualFocus ? 2 : 1
        border.color: control.visualFocus ? Theme.current.accent : Theme.palette.hairline
    }

    delegate: T.ItemDelegate {
        id: choice
        required property int index
        required property var modelData
        width: ListView.view ? ListView.view.width : implicitWidth
        implicitHeight: 26
        leftPadding: control.mirrored ? 10 : control.choicePadding - 10
        rightPadding: control.mirrored ? control.choicePadding - 10 : 10
        highlighted: control.highlightedIndex === index
        text: modelData
        font: control.font
        Accessible.name: modelData
        Accessible.onPressAction: clicked()

        contentItem: Text {
            text: choice.text
            font: choice.font
            color: choice.highlighted ? Theme.palette.onAccent : Theme.palette.ink
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
        SymbolImage {
            x: control.mirrored ? choice.width - width - 8 : 8
            anchors.verticalCenter: parent.verticalCenter
            visible: control.currentIndex === choice.index
            name: "checkmark"
            size: 10
            color: choice.highlighted ? Theme.palette.onAccent : Theme.current.accent
        }
        background: Rectangle {
            radius: 5
            color: choice.highlighted ? Theme.current.accent : "transparent"
        }
    }

    popup: T.Popup {
        y: control.height + 2
        // As wide as the field, and wider when a choice needs it: the
        // list's check mark takes more room than the field's chevron.
        width: Math.max(control.width, control.widestChoiceWidth + control.choicePadding + leftPadding + rightPadding)
        x: control.mirrored ? control.width - width : 0
        implicitHeight: Math.min(contentItem.implicitHeight + 8, 320)
        padding: 4

        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            model: control.delegateModel
            currentIndex: control.highlightedIndex
            boundsBehavior: Flickable.StopAtBounds
            ScrollIndicator.vertical: ScrollIndicator {}
        }
        background: Rectangle {
            radius: 8
            color: Theme.current.surfaceRaised
            border.width: 1
            border.color: Theme.palette.hairline
        }
    }
}
