// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quenvo.DesignSystem
import Quenvo.Features.Main
import Quenvo.Features.Settings

// The Language & Model page: the dictation model cards, the recognition
// language, the microphone, latency and accuracy, the model's behaviour,
// and the model manager for the dictation and file-transcription models.
Item {
    id: root

    readonly property var settings: AppContext.settings

    LanguageModelSettingsViewModel {
        id: page
        coordinator: AppContext.coordinator
        settings: root.settings
        commands: AppContext.commands
    }

    // The states are re-read each time the page comes on screen.
    Component.onCompleted: page.appear()
    onVisibleChanged: if (visible) page.appear()

    // One model's presenter per kind and use; the cards share the dictation ones.
    component Model: ModelManagerRowModel {
        coordinator: AppContext.coordinator
        commands: AppContext.commands
    }
    Model { id: englishDictation; kind: "english" }
    Model { id: multilingualDictation; kind: "multilingual" }
    Model { id: englishFiles; kind: "english"; role: "fileTranscription" }
    Model { id: multilingualFiles; kind: "multilingual"; role: "fileTranscription" }

    SettingsTabScaffold {
        anchors.fill: parent
        spacing: 24

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 12

            SectionHeader {
                title: QT_TRANSLATE_NOOP("Quenvo", "Model")
                subtitle: QT_TRANSLATE_NOOP("Quenvo", "Pick the speech engine. Only one checkpoint is ever loaded at a time.")
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 12
                Repeater {
                    model: [englishDictation, multilingualDictation]
                    ModelOptionCard {
                        required property var modelData
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        Layout.fillHeight: true
                        Layout.alignment: Qt.AlignTop
                        card: modelData
                        onClicked: page.selectModel(modelData.kind)
                    }
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 12

            SectionHeader { title: QT_TRANSLATE_NOOP("Quenvo", "Language") }
            SettingsGroup {
                SettingRow {
                    title: QT_TRANSLATE_NOOP("Quenvo", "Recognition language")
                    help: page.languageHelp
                    systemImage: "globe"
                    PickerMenu {
                        width: 220
                        enabled: page.languageEnabled
                        opacity: enabled ? 1 : 0.5
                        model: page.languageNames
                        currentIndex: page.languageIndex
                        Accessible.role: Accessible.ComboBox
                        Accessible.name: qsTr("Recognition language")
                        Accessible.description: page.languageHint
                        onActivated: index => page.chooseLanguage(index)
                    }
                }
                Divider1px {}
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 8
                    SymbolImage {
                        Layout.alignment: Qt.AlignTop
                        name: "info.circle"
                        size: 11
                        color: Theme.palette.inkTertiary
                    }
                    Text {
                        Layout.fillWidth: true
                        text: page.languageEnabled
                              ? page.languageNote
                              : qsTr("The English model only transcribes English. Switch to Multilingual above to choose a language.")
                        font: Theme.font.caption
                        color: Theme.palette.inkTertiary
                        wrapMode: Text.Wrap
                    }
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 12

            SectionHeader { title: QT_TRANSLATE_NOOP("Quenvo", "Microphone") }
            SettingsGroup {
                SettingRow {
                    title: QT_TRANSLATE_NOOP("Quenvo", "Input device")
                    help: QT_TRANSLATE_NOOP("Quenvo", "Which microphone to record from. “System default” follows your desktop's sound settings.")
                    systemImage: "mic"
                    PickerMenu {
                        width: 220
                        model: page.micNames
                        currentIndex: page.micIndex
                        Accessible.role: Accessible.ComboBox
                        Accessible.name: qsTr("Microphone input device")
                        onActivated: index => page.chooseMic(index)
                    }
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 12

            SectionHeader {
                title: QT_TRANSLATE_NOOP("Quenvo", "Latency & accuracy")
                subtitle: QT_TRANSLATE_NOOP("Quenvo", "Trade response speed for transcription accuracy.")
            }
            Surface {
                Layout.fillWidth: true
                padding: 16
                radius: 14
                elevation: 1
                style: "card"

                ColumnLayout {
                    anchors.fill: parent
                    spacing: 12

                    RowLayout {
                        Layout.fillWidth: true
                        Text {
                            Layout.fillWidth: true
                            text: page.latencyName
                            font: Theme.font.headline
                            color: Theme.palette.ink
                        }
                        Chip {
                            text: page.latencyChip
                            systemImage: "waveform"
                            tint: Theme.palette.inkSecondary
                        }
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 8
                        SymbolImage { name: "hare.fill"; size: 11; color: Theme.palette.inkTertiary }
                        AccentSlider {
                            Layout.fillWidth: true
                            from: 0
                            to: 2
                            stepSize: 1
                            snapMode: Slider.SnapAlways
                            value: page.latencyIndex
                            Accessible.name: qsTr("Latency and accuracy")
                            Accessible.description: page.latencyName
                            onMoved: page.moveLatency(value)
                        }
                        SymbolImage { name: "tortoise.fill"; size: 11; color: Theme.palette.inkTertiary }
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 0
                        Repeater {
                            model: page.latencyNames
                            Text {
                                required property int index
                                required property string modelData
                                Layout.fillWidth: true
                                Layout.preferredWidth: 1
                                horizontalAlignment: index === 0 ? Text.AlignLeft
                                                   : index === 1 ? Text.AlignHCenter : Text.AlignRight
                                text: modelData
                                font.family: Theme.font.caption.family
                                font.pixelSize: Theme.font.caption.pixelSize
                                font.weight: index === page.latencyIndex ? Font.DemiBold : Font.Normal
                                color: index === page.latencyIndex ? Theme.current.accentInk : Theme.palette.inkTertiary
                                Accessible.ignored: true
                            }
                        }
                    }
                    Text {
                        Layout.fillWidth: true
                        text: page.latencyDetail
                        font: Theme.font.callout
                        color: Theme.palette.inkSecondary
                        wrapMode: Text.Wrap
                    }
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 12

            SectionHeader { title: QT_TRANSLATE_NOOP("Quenvo", "Model behavior") }
            SettingsGroup {
                SwitchRow {
                    title: QT_TRANSLATE_NOOP("Quenvo", "Warm up on launch")
                    help: QT_TRANSLATE_NOOP("Quenvo", "Load the active model at startup so your first dictation is instant.")
                    systemImage: "bolt.fill"
                    checked: root.settings.warmUpOnLaunch
                    onToggled: value => root.settings.warmUpOnLaunch = value
                }
                Divider1px {}
                SwitchRow {
                    title: QT_TRANSLATE_NOOP("Quenvo", "Unload when idle")
                    help: QT_TRANSLATE_NOOP("Quenvo", "Free memory by releasing the model after a period of inactivity.")
                    systemImage: "memorychip"
                    checked: root.settings.unloadWhenIdle
                    onToggled: value => root.settings.unloadWhenIdle = value
                }
                Divider1px { visible: root.settings.unloadWhenIdle }
                SettingRow {
                    visible: root.settings.unloadWhenIdle
                    title: QT_TRANSLATE_NOOP("Quenvo", "Idle timeout")
                    help: QT_TRANSLATE_NOOP("Quenvo", "Minutes of inactivity before the model is unloaded.")
                    systemImage: "clock"
                    Row {
                        spacing: 8
                        // The value, then its stepper, as the retention row of
                        // History & Privacy has them.
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            width: Math.max(52, implicitWidth)
                            horizontalAlignment: Text.AlignRight
                            text: page.idleMinutesText
                            font: Theme.font.metadata
                            color: Theme.palette.inkSecondary
                        }
                        RetentionStepper {
                            anchors.verticalCenter: parent.verticalCenter
                            accessibleName: qsTr("Idle timeout")
                            valueText: page.idleMinutesText
                            canStepUp: root.settings.idleUnloadMinutes < 120
                            canStepDown: root.settings.idleUnloadMinutes > 1
                            onStepped: delta => page.setIdleMinutes(root.settings.idleUnloadMinutes + delta)
                        }
                    }
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 16

            SectionHeader {
                title: QT_TRANSLATE_NOOP("Quenvo", "Model manager")
                subtitle: QT_TRANSLATE_NOOP("Quenvo", "Models download once and run fully on-device — audio never leaves this computer.")
            }
            ModelGroup {
                label: qsTr("Dictation")
                caption: qsTr("Live speech-to-text while you talk (the global hotkey).")
                systemImage: "mic.fill"
                ModelManagerRow { row: englishDictation }
                Divider1px {}
                ModelManagerRow { row: multilingualDictation }
            }
            ModelGroup {
                label: qsTr("File transcription")
                caption: qsTr("Transcribing audio & video files you drop into Transcribe File — a separate download that also produces the timings for speaker labels.")
                systemImage: "doc.text"
                ModelManagerRow { row: englishFiles }
                Divider1px {}
                ModelManagerRow { row: multilingualFiles }
            }
        }
    }

    // A titled group of model rows: the symbol and label, a caption, and the rows on a card.
    component ModelGroup: ColumnLayout {
        id: group
        property string label
        property string caption
        property string systemImage
        default property alias rows: rowColumn.data
        Layout.fillWidth: true
        spacing: 8

        RowLayout {
            spacing: 8
            SymbolImage { name: group.systemImage; size: 12; color: Theme.current.accent }
            Text {
                text: group.label
                font: Theme.font.captionEmphasis
                color: Theme.palette.ink
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
        }
        Text {
            Layout.fillWidth: true
            text: group.caption
            font: Theme.font.caption
            color: Theme.palette.inkTertiary
            wrapMode: Text.Wrap
        }
        Surface {
            Layout.fillWidth: true
            padding: 16
            radius: 14
            elevation: 1
            style: "card"
            ColumnLayout {
                id: rowColumn
                anchors.fill: parent
                spacing: 12
            }
        }
    }

    // A settings row whose control is a switch named after the row.
    component SwitchRow: SettingRow {
        id: switchRow
        property bool checked
        signal toggled(bool value)
        ToggleSwitch {
            value: switchRow.checked
            accessibleName: qsTranslate("Quenvo", switchRow.title)
            onFlipped: on => switchRow.toggled(on)
        }
    }
}
