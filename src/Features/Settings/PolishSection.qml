// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Quenvo.DesignSystem
import Quenvo.Features.Settings

// The AI Polish section: the switch, the notes on when polish runs and the
// polish model card. What shows is the view model's to decide.
ColumnLayout {
    id: root

    required property PolishSettingsViewModel viewModel

    spacing: 8

    SectionHeader {
        title: qsTr("AI Polish")
        subtitle: qsTr("Clean up English transcripts with a private, on-device language model.")
    }
    Surface {
        Layout.fillWidth: true

        SettingRow {
            width: parent.width
            title: qsTr("Enable AI Polish")
            help: qsTr("Cleans up each English transcript: resolves self-corrections, removes fillers, and fixes punctuation. English only — other languages are left untouched.")
            systemImage: "sparkles"
            ToggleSwitch {
                value: root.viewModel.polishEnabled
                enabled: root.viewModel.switchEnabled
                accessibleName: qsTr("Enable AI Polish")
                onFlipped: on => root.viewModel.setPolishEnabled(on)
            }
        }
    }
    NoteRow {
        Layout.fillWidth: true
        visible: root.viewModel.unsupportedNoteVisible
        systemImage: "exclamationmark.triangle"
        tint: Theme.palette.warning
        text: qsTr("AI Polish isn't supported on this computer. The fast formatting above still works.")
    }
    NoteRow {
        Layout.fillWidth: true
        visible: root.viewModel.englishOnlyNoteVisible
        systemImage: "character.bubble"
        tint: Theme.palette.inkSecondary
        text: qsTr("AI Polish supports English only. Dictation in any other language gets the fast formatting clean-up above instead.")
    }
    NoteRow {
        Layout.fillWidth: true
        visible: root.viewModel.languageNoteVisible
        systemImage: "info.circle"
        tint: Theme.palette.warning
        text: qsTr("Your current language isn't English, so Polish will be skipped until you dictate in English.")
    }
    PolishModelCard {
        Layout.fillWidth: true
        visible: root.viewModel.cardVisible
        viewModel: root.viewModel
    }
    NoteRow {
        Layout.fillWidth: true
        visible: root.viewModel.behaviorNoteVisible
        systemImage: "bolt"
        tint: Theme.palette.inkSecondary
        text: qsTr("AI Polish uses your Model behavior settings — it warms up on launch and unloads when idle, just like the dictation model.")
    }
    NoteRow {
        Layout.fillWidth: true
        visible: root.viewModel.privacyNoteVisible
        systemImage: "lock.shield"
        tint: Theme.palette.success
        text: qsTr("AI Polish runs entirely on-device. Your transcripts never leave this computer.")
    }
}
