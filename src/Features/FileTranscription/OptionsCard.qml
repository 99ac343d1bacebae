// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quenvo.DesignSystem
import Quenvo.Features.FileTranscription

// The options of the next transcriptions: model, language and speaker
// labels. Locked while the queue works, so one run uses one set of options.
Surface {
    id: root

    required property FileTranscriptionWorkspaceModel workspace

    padding: 12
    radius: 14
    elevation: 1
    enabled: !workspace.optionsLocked
    opacity: workspace.optionsLocked ? 0.7 : 1
    ToolTip.visible: workspace.optionsLocked && hover.hovered
    ToolTip.delay: 600
    ToolTip.text: workspace.optionsHelp
    Accessible.description: workspace.optionsHelp
    HoverHandler { id: hover }

    ColumnLayout {
        width: root.availableWidth
        spacing: 12

        OptionRow {
            symbol: "waveform.badge.mic"
            label: qsTr("Model")
            ModelSegments {
                // Room for "Multilingual" in the longer languages too.
                implicitWidth: 184
                names: root.workspace.modelNames
                unavailable: root.workspace.unavailableModels
                currentIndex: root.workspace.modelIndex
                onActivated: index => root.workspace.modelIndex = index
            }
        }
        // Why a model can't be chosen, under the whole row (the row's own
        // column is too narrow beside the choice), in line with its label.
        Text {
            Layout.fillWidth: true
            Layout.leftMargin: 26
            Layout.topMargin: -6
            visible: root.workspace.modelHelp !== ""
            horizontalAlignment: Text.AlignLeft
            text: root.workspace.modelHelp
            font: Theme.font.caption
            color: Theme.palette.inkTertiary
            wrapMode: Text.Wrap
        }
        Divider1px {}
        OptionRow {
            symbol: "globe"
            label: qsTr("Language")
            labelColor: root.workspace.languageEnabled ? Theme.palette.ink : Theme.palette.inkTertiary
            PickerMenu {
                Layout.maximumWidth: 170
                implicitWidth: 150
                enabled: root.workspace.languageEnabled
                opacity: enabled ? 1 : 0.45
                model: root.workspace.languageNames
                currentIndex: root.workspace.languageIndex
                Accessible.name: qsTr("Language")
                onActivated: index => root.workspace.languageIndex = index
            }
        }
        Divider1px {}
        OptionRow {
            symbol: "person.2.wave.2"
            label: qsTr("Speaker diarization")
            detail: qsTr("Label who spoke when.")
            ToggleSwitch {
                value: root.workspace.diarize
                accessibleName: qsTr("Speaker diarization")
                onFlipped: on => root.workspace.diarize = on
            }
        }
    }

    component OptionRow: RowLayout {
        id: row
        property string symbol
        property string label
        property string detail
        property color labelColor: Theme.palette.ink

        Layout.fillWidth: true
        spacing: 8

        SymbolImage {
            Layout.preferredWidth: 18
            name: row.symbol
            size: 12
            color: Theme.palette.inkSecondary
        }
        // The texts take the room the control leaves them, so a long label
        // (a translation) wraps or elides instead of pushing the control out
        // of the card. The row's control follows (an instance's children come
        // after the component's own).
        ColumnLayout {
            Layout.fillWidth: true
            Layout.minimumWidth: 0
            spacing: 1
            Text {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
                text: row.label
                font: Theme.font.body
                color: row.labelColor
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            Text {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
                visible: row.detail !== ""
                text: row.detail
                font: Theme.font.caption
                color: Theme.palette.inkTertiary
                wrapMode: Text.Wrap
            }
        }
    }
}
