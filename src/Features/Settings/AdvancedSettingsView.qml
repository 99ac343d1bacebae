// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quenvo.DesignSystem
import Quenvo.Features.Main
import Quenvo.Features.Settings

// The Advanced page: the microphone, voice-activity detection, logging and
// the diagnostics report, model repair and the reset of every setting.
Item {
    id: root

    AdvancedSettingsViewModel {
        id: advanced
        coordinator: AppContext.coordinator
        settings: AppContext.settings
    }
    // The active model's files, which Repair fetches afresh.
    ModelDownloadStatus {
        id: activeModel
        coordinator: AppContext.coordinator
        commands: AppContext.commands
        kind: advanced.repairKind
    }

    // The device list is current each time the page comes on screen.
    Component.onCompleted: advanced.refreshDevices()
    onVisibleChanged: if (visible) advanced.refreshDevices()

    SettingsTabScaffold {
        anchors.fill: parent

        SettingsGroup {
            title: QT_TRANSLATE_NOOP("Quenvo", "Microphone")
            SettingRow {
                title: QT_TRANSLATE_NOOP("Quenvo", "Input device")
                help: QT_TRANSLATE_NOOP("Quenvo", "Which microphone to record from. “System default” follows your desktop's sound settings.")
                systemImage: "mic"
                PickerMenu {
                    width: 220
                    model: advanced.micNames
                    currentIndex: advanced.micIndex
                    Accessible.role: Accessible.ComboBox
                    Accessible.name: qsTr("Microphone input device")
                    onActivated: index => advanced.chooseMic(index)
                }
            }
        }

        SettingsGroup {
            title: QT_TRANSLATE_NOOP("Quenvo", "Voice Activity Detection")
            SettingRow {
                title: QT_TRANSLATE_NOOP("Quenvo", "Enable VAD")
                help: QT_TRANSLATE_NOOP("Quenvo", "Detect when you've stopped speaking — used to end dictation automatically after a pause (see Auto-stop below).")
                systemImage: "waveform.badge.mic"
                ToggleSwitch {
                    value: advanced.vadEnabled
                    accessibleName: qsTr("Enable voice activity detection")
                    onFlipped: on => advanced.setVadEnabled(on)
                }
            }
            Divider1px {}
            SettingRow {
                title: QT_TRANSLATE_NOOP("Quenvo", "Sensitivity")
                help: QT_TRANSLATE_NOOP("Quenvo", "Threshold for treating audio as speech. Higher is stricter.")
                systemImage: "dial.medium"
                ValueSlider {
                    from: 0
                    to: 1
                    stepSize: 0.05
                    value: advanced.vadThreshold
                    valueText: advanced.vadThresholdText
                    accessibleName: qsTr("VAD sensitivity threshold")
                    accessibleValue: advanced.vadThresholdAccessibleValue
                    enabled: advanced.vadEnabled
                    onMoved: v => advanced.setVadThreshold(v)
                }
            }
            Divider1px {}
            SettingRow {
                title: QT_TRANSLATE_NOOP("Quenvo", "Auto-stop on silence")
                help: QT_TRANSLATE_NOOP("Quenvo", "Finish the dictation automatically after a pause (toggle hotkeys only).")
                systemImage: "stop.circle"
                ToggleSwitch {
                    value: advanced.autoStop
                    enabled: advanced.vadEnabled
                    accessibleName: qsTr("Auto-stop on trailing silence")
                    onFlipped: on => advanced.setAutoStop(on)
                }
            }
            Divider1px { visible: advanced.autoStop }
            SettingRow {
                visible: advanced.autoStop
                title: QT_TRANSLATE_NOOP("Quenvo", "Silence before stopping")
                help: QT_TRANSLATE_NOOP("Quenvo", "How long to wait after speech ends.")
                systemImage: "timer"
                ValueSlider {
                    from: 0.5
                    to: 5
                    stepSize: 0.5
                    value: advanced.silenceSeconds
                    valueText: advanced.silenceText
                    accessibleName: qsTr("Trailing silence duration")
                    accessibleValue: advanced.silenceAccessibleValue
                    enabled: advanced.vadEnabled
                    onMoved: v => advanced.setSilenceSeconds(v)
                }
            }
        }

        SettingsGroup {
            title: QT_TRANSLATE_NOOP("Quenvo", "Diagnostics")
            SettingRow {
                title: QT_TRANSLATE_NOOP("Quenvo", "Logging level")
                help: QT_TRANSLATE_NOOP("Quenvo", "More detail helps troubleshoot, but writes more to the log.")
                systemImage: "doc.text.magnifyingglass"
                PickerMenu {
                    width: 160
                    model: advanced.loggingLevelNames
                    currentIndex: advanced.loggingLevelIndex
                    Accessible.role: Accessible.ComboBox
                    Accessible.name: qsTr("Logging level")
                    onActivated: index => advanced.loggingLevelIndex = index
                }
            }
            Divider1px {}
            SettingRow {
                title: QT_TRANSLATE_NOOP("Quenvo", "Export diagnostics")
                help: QT_TRANSLATE_NOOP("Quenvo", "Save an on-device text summary of your settings and status. No audio or transcripts are included.")
                systemImage: "square.and.arrow.up"
                Row {
                    spacing: 8
                    SecondaryButtonStyle {
                        text: qsTr("Copy")
                        Accessible.name: qsTr("Copy diagnostics")
                        Accessible.onPressAction: clicked()
                        onClicked: advanced.copyReport()
                    }
                    SecondaryButtonStyle {
                        text: qsTr("Export…")
                        enabled: !advanced.isExporting
                        Accessible.name: qsTr("Export diagnostics")
                        Accessible.onPressAction: if (enabled) clicked()
                        onClicked: {
                            advanced.beginExport()
                            saveDialog.selectedFile = advanced.proposedExportFile()
                            saveDialog.open()
                        }
                    }
                }
            }
        }

        SettingsGroup {
            title: QT_TRANSLATE_NOOP("Quenvo", "Maintenance")
            SettingRow {
                title: QT_TRANSLATE_NOOP("Quenvo", "Repair model")
                // What came of a repair stands in place of the help, on screen.
                help: activeModel.repairText !== "" ? activeModel.repairText : advanced.repairHelp
                systemImage: "wrench.and.screwdriver"
                SecondaryButtonStyle {
                    text: qsTr("Repair")
                    enabled: activeModel.canRepair
                    opacity: enabled ? 1 : 0.5
                    Accessible.name: qsTr("Repair model")
                    Accessible.onPressAction: if (enabled) clicked()
                    onClicked: activeModel.repair()
                }
            }
            Divider1px {}
            SettingRow {
                title: QT_TRANSLATE_NOOP("Quenvo", "Reset to defaults")
                help: QT_TRANSLATE_NOOP("Quenvo", "Restore every Quenvo setting to its original value. This can't be undone.")
                systemImage: "arrow.counterclockwise"
                SecondaryButtonStyle {
                    text: qsTr("Reset…")
                    Accessible.name: qsTr("Reset all settings to defaults")
                    Accessible.onPressAction: clicked()
                    onClicked: resetDialog.open()
                }
            }
        }
    }

    SaveFileDialog {
        id: saveDialog
        title: qsTr("Export Diagnostics")
        acceptLabel: qsTr("Export")
        nameFilters: [qsTr("Plain text (*.txt)")]
        onAccepted: advanced.finishExport(selectedFile)
        onRejected: advanced.finishExport("")
    }

    ThemedDialog {
        id: resetDialog
        anchors.centerIn: Overlay.overlay
        modal: true
        width: 440
        title: qsTr("Reset all settings to defaults?")
        Label {
            width: resetDialog.availableWidth
            wrapMode: Text.Wrap
            text: qsTr("Your hotkeys, vocabulary, snippets, and per-app profiles will all return to their defaults.")
            font: Theme.font.body
        }
        footer: DialogFooter {
            PrimaryButtonStyle {
                tint: Theme.palette.danger
                text: qsTr("Reset")
                DialogButtonBox.buttonRole: DialogButtonBox.DestructiveRole
                Accessible.name: text
                Accessible.onPressAction: clicked()
                onClicked: {
                    resetDialog.close()
                    advanced.resetToDefaults()
                }
            }
            SecondaryButtonStyle {
                text: qsTr("Cancel")
                DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
                Accessible.name: text
                Accessible.onPressAction: resetDialog.close()
                onClicked: resetDialog.close()
            }
        }
    }

    ThemedDialog {
        id: exportFailed
        anchors.centerIn: Overlay.overlay
        modal: true
        width: 420
        visible: advanced.exportError !== ""
        title: qsTr("Export Diagnostics")
        standardButtons: Dialog.Ok
        onClosed: advanced.clearExportError()
        Label {
            width: exportFailed.availableWidth
            wrapMode: Text.Wrap
            text: advanced.exportError
            font: Theme.font.body
        }
    }

    // A 160-point slider and its value, 40 points wide, at the trailing edge.
    component ValueSlider: Row {
        id: valueSlider
        property alias from: slider.from
        property alias to: slider.to
        property alias stepSize: slider.stepSize
        property real value
        property string valueText
        property string accessibleName
        property string accessibleValue
        signal moved(real value)
        spacing: 8
        opacity: enabled ? 1 : 0.45

        AccentSlider {
            id: slider
            width: 160
            anchors.verticalCenter: parent.verticalCenter
            snapMode: Slider.SnapAlways
            value: valueSlider.value
            Accessible.name: valueSlider.accessibleName
            Accessible.description: valueSlider.accessibleValue
            onMoved: valueSlider.moved(value)
        }
        Text {
            width: 40
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignRight
            text: valueSlider.valueText
            font: Theme.font.metadata
            color: Theme.palette.inkSecondary
        }
    }
}
