// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quenvo.DesignSystem
import Quenvo.Features.History

// One stored dictation: when, where, in which language and model, how long,
// the transcript, the word count and the actions. The page does the copying,
// re-inserting and deleting; the card plays its own recording.
Surface {
    id: card

    required property string timeText
    required property string transcript
    required property string appName
    required property string languageName
    required property string modelName
    required property bool polished
    required property string durationText
    required property string wordCountText
    required property string audioPath
    required property string summary
    // Receives the banner of a recording that cannot be played.
    required property var coordinator

    signal copyRequested()
    signal reinsertRequested()
    signal deleteRequested()

    padding: 16
    radius: 14
    elevation: 1
    style: "card"

    Accessible.role: Accessible.Grouping
    Accessible.name: card.summary

    HistoryCardController {
        id: controller
        coordinator: card.coordinator
        audioPath: card.audioPath
    }

    // The open context menu, if any.
    property Menu menu: null

    // Forgets what was done with the entry shown (playback, "Copied", a
    // selection, its menu): the card is about to show another one.
    function release() {
        controller.release()
        transcriptText.deselect()
        if (card.menu)
            card.menu.close()
    }

    HoverHandler { id: hover }
    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: (point) => {
            const menu = contextMenu.createObject(card)
            card.menu = menu
            menu.closed.connect(() => {
                if (card.menu === menu)
                    card.menu = null
                menu.destroy()
            })
            menu.popup()
        }
    }

    ColumnLayout {
        width: card.availableWidth
        spacing: 12

        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            Text {
                text: card.timeText
                font: Theme.font.metadata
                color: Theme.palette.inkSecondary
            }
            Chip {
                visible: card.appName !== ""
                text: card.appName
                systemImage: "app.dashed"
                tint: Theme.palette.inkSecondary
            }
            Chip { text: card.languageName; systemImage: "globe"; tint: Theme.palette.inkSecondary }
            Chip { text: card.modelName; systemImage: "cpu"; tint: Theme.palette.inkSecondary }
            Chip {
                visible: card.polished
                text: qsTr("Polished")
                systemImage: "wand.and.stars"
                tint: Theme.current.accent
            }
            Item { Layout.fillWidth: true; Layout.minimumWidth: 8 }
            ButtonLabel {
                text: card.durationText
                systemImage: "clock"
                font: Theme.font.metadata
                color: Theme.palette.inkTertiary
                Accessible.name: card.durationText
            }
        }

        TextEdit {
            id: transcriptText
            Layout.fillWidth: true
            // Eight lines until the pointer rests on the card.
            Layout.preferredHeight: hover.hovered ? implicitHeight
                                                  : Math.min(implicitHeight, 8 * fontMetrics.lineSpacing + topPadding + bottomPadding)
            clip: true
            readOnly: true
            selectByMouse: true
            wrapMode: TextEdit.Wrap
            text: card.transcript
            font: Theme.font.transcript
            color: Theme.palette.ink
            selectionColor: Theme.current.accentSoft
            selectedTextColor: Theme.palette.ink
            horizontalAlignment: TextEdit.AlignLeft
            Accessible.role: Accessible.StaticText
            Accessible.name: card.transcript
            FontMetrics { id: fontMetrics; font: transcriptText.font }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            Text {
                text: card.wordCountText
                font: Theme.font.metadata
                color: Theme.palette.inkTertiary
            }
            Item { Layout.fillWidth: true; Layout.minimumWidth: 8 }
            SecondaryButtonStyle {
                visible: controller.hasAudio
                text: controller.playLabel
                systemImage: controller.playSymbol
                font: Theme.font.callout
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Play the audio recorded for this dictation")
                Accessible.name: controller.playAccessibleName
                onClicked: controller.togglePlay()
                // Screen readers press through the accessible action, which
                // the button templates of Qt 6.4 do not turn into a click.
                Accessible.onPressAction: clicked()
            }
            SecondaryButtonStyle {
                text: controller.copyLabel
                systemImage: controller.copySymbol
                font: Theme.font.callout
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Copy the transcript to the clipboard")
                Accessible.name: controller.copyAccessibleName
                Accessible.onPressAction: clicked()
                onClicked: {
                    card.copyRequested()
                    controller.markCopied()
                }
            }
            SecondaryButtonStyle {
                text: qsTr("Re-insert")
                systemImage: "text.cursor"
                font: Theme.font.callout
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Insert this text into the app you were last using")
                Accessible.name: text
                Accessible.description: qsTr("Types this transcript into the app you were last using")
                onClicked: card.reinsertRequested()
                Accessible.onPressAction: clicked()
            }
            SecondaryButtonStyle {
                systemImage: "trash"
                font: Theme.font.callout
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Delete this dictation")
                Accessible.name: qsTr("Delete dictation")
                Accessible.description: qsTr("Permanently removes this dictation from this computer")
                onClicked: card.deleteRequested()
                Accessible.onPressAction: clicked()
            }
        }
    }

    // Made at a right click: a menu in every card would cost each card of the list.
    Component {
        id: contextMenu
        Menu {
            MenuItem { text: qsTr("Copy"); onTriggered: card.copyRequested() }
            MenuItem { text: qsTr("Re-insert"); onTriggered: card.reinsertRequested() }
            MenuItem {
                visible: controller.hasAudio
                height: visible ? implicitHeight : 0
                text: qsTr("Reveal Recording in File Manager")
                onTriggered: controller.revealRecording()
            }
            MenuSeparator {}
            MenuItem { text: qsTr("Delete"); onTriggered: card.deleteRequested() }
        }
    }
}
