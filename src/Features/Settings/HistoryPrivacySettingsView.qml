// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quenvo.DesignSystem
import Quenvo.Features.Main
import Quenvo.Features.Settings

// The History & Privacy page: the history switch and how long entries stay,
// the excluded applications, the debug recordings switch, and export and
// erase of the whole history with the result underneath.
Item {
    id: page

    property alias viewModel: viewModel

    HistoryPrivacyViewModel {
        id: viewModel
        coordinator: AppContext.coordinator
        settings: AppContext.settings
        runningApps: AppContext.runningApps
        onExportFileRequested: (proposedFile, message) => {
            saveDialog.selectedFile = proposedFile
            saveDialog.title = message
            saveDialog.open()
        }
    }

    SettingsTabScaffold {
        anchors.fill: parent
        bottomInset: 20

        // History
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 8

            SectionHeader {
                Layout.fillWidth: true
                title: qsTr("History")
                subtitle: qsTr("Keep a searchable, on-device log of everything you dictate.")
            }
            Surface {
                Layout.fillWidth: true

                Column {
                    width: parent.width
                    spacing: 8

                    SettingRow {
                        width: parent.width
                        title: qsTr("Save dictation history")
                        help: qsTr("Store transcripts locally so you can find and reuse them later.")
                        systemImage: "clock.arrow.circlepath"
                        ToggleSwitch {
                            value: viewModel.historyEnabled
                            accessibleName: qsTr("Save dictation history")
                            onFlipped: on => viewModel.historyEnabled = on
                        }
                    }
                    Divider1px {
                        width: parent.width
                        visible: viewModel.historyEnabled
                    }
                    SettingRow {
                        width: parent.width
                        visible: viewModel.historyEnabled
                        title: qsTr("Keep entries for")
                        help: viewModel.retentionHelp
                        systemImage: "calendar.badge.clock"

                        RowLayout {
                            spacing: 8
                            PickerMenu {
                                implicitWidth: 130
                                model: viewModel.retentionOptions
                                currentIndex: viewModel.retentionIndex
                                Accessible.name: qsTr("History retention period")
                                onActivated: index => viewModel.retentionIndex = index
                            }
                            RetentionStepper {
                                accessibleName: qsTr("Adjust retention days")
                                valueText: viewModel.retentionValueText
                                canStepDown: viewModel.retentionDays > 0
                                canStepUp: viewModel.retentionDays < viewModel.maxRetentionDays
                                onStepped: delta => viewModel.retentionDays = viewModel.retentionDays + delta
                            }
                        }
                    }
                }
            }
        }

        ExcludedAppsSection {
            viewModel: page.viewModel
        }

        // Privacy
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 8

            SectionHeader {
                Layout.fillWidth: true
                title: qsTr("Privacy")
                subtitle: qsTr("Quenvo is 100% on-device. Audio and transcripts never leave this computer.")
            }
            Surface {
                Layout.fillWidth: true

                SettingRow {
                    width: parent.width
                    title: qsTr("Keep audio for debugging")
                    help: qsTr("Save the raw recording of each dictation locally to help diagnose issues. Uses more disk.")
                    systemImage: "waveform.badge.exclamationmark"
                    ToggleSwitch {
                        value: viewModel.keepAudioForDebug
                        accessibleName: qsTr("Keep audio for debugging")
                        onFlipped: on => viewModel.keepAudioForDebug = on
                    }
                }
            }
            NoteRow {
                Layout.fillWidth: true
                visible: viewModel.keepAudioForDebug
                systemImage: "info.circle"
                tint: Theme.palette.warning
                text: qsTr("Debug audio stays on this computer and is included when you clear history. Turn this off to stop saving recordings.")
            }
        }

        // Manage Data
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 8

            SectionHeader {
                Layout.fillWidth: true
                title: qsTr("Manage Data")
                subtitle: qsTr("Export a copy of your history, or remove it entirely.")
            }
            Surface {
                Layout.fillWidth: true

                ColumnLayout {
                    width: parent.width
                    spacing: 8

                    SettingRow {
                        title: qsTr("Export history")
                        help: qsTr("Save every transcript to a file you control.")
                        systemImage: "square.and.arrow.up"

                        RowLayout {
                            spacing: 8
                            PickerMenu {
                                implicitWidth: 130
                                model: viewModel.exportFormats
                                currentIndex: viewModel.exportFormatIndex
                                Accessible.name: qsTr("Export format")
                                onActivated: index => viewModel.exportFormatIndex = index
                            }
                            SecondaryButtonStyle {
                                text: viewModel.isExporting ? "" : qsTr("Export…")
                                enabled: !viewModel.isExporting
                                Accessible.name: qsTr("Export history")
                                Accessible.onPressAction: if (enabled) clicked()
                                onClicked: viewModel.beginExport()
                                BusyIndicator {
                                    anchors.centerIn: parent
                                    width: 16
                                    height: 16
                                    running: viewModel.isExporting
                                    visible: running
                                }
                            }
                        }
                    }
                    Divider1px {
                        Layout.fillWidth: true
                    }
                    SettingRow {
                        title: qsTr("Clear all history")
                        help: qsTr("Permanently delete every saved transcript on this computer.")
                        systemImage: "trash"

                        SecondaryButtonStyle {
                            text: qsTr("Clear…")
                            Accessible.name: qsTr("Clear all history")
                            Accessible.onPressAction: clicked()
                            onClicked: confirmDialog.open()
                        }
                    }
                }
            }
            NoteRow {
                Layout.fillWidth: true
                visible: viewModel.statusText !== ""
                systemImage: viewModel.statusIsError ? "exclamationmark.triangle" : "checkmark.circle"
                tint: viewModel.statusIsError ? Theme.palette.danger : Theme.palette.success
                text: viewModel.statusText
                opacity: visible ? 1 : 0
                Behavior on opacity {
                    enabled: !Theme.reduceMotion
                    NumberAnimation { duration: Theme.motion.standard }
                }
            }
        }
    }

    SaveFileDialog {
        id: saveDialog
        acceptLabel: qsTr("Export")
        nameFilters: viewModel.exportFormatIndex === 2 ? [qsTr("JSON files (*.json)")]
                   : viewModel.exportFormatIndex === 1 ? [qsTr("Markdown files (*.md)")]
                   : [qsTr("Text files (*.txt)")]
        onAccepted: viewModel.finishExport(selectedFile)
        onRejected: viewModel.cancelExport()
    }

    ThemedDialog {
        id: confirmDialog
        anchors.centerIn: Overlay.overlay
        modal: true
        width: 440
        title: qsTr("Clear all history?")
        Label {
            width: confirmDialog.availableWidth
            wrapMode: Text.Wrap
            text: qsTr("This permanently deletes every saved transcript on this computer. This can’t be undone.")
            font: Theme.font.body
        }
        footer: DialogFooter {
            PrimaryButtonStyle {
                tint: Theme.palette.danger
                text: qsTr("Clear Everything")
                DialogButtonBox.buttonRole: DialogButtonBox.DestructiveRole
                Accessible.name: text
                Accessible.onPressAction: clicked()
                onClicked: {
                    confirmDialog.close()
                    viewModel.clearAll()
                }
            }
            SecondaryButtonStyle {
                text: qsTr("Cancel")
                DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
                Accessible.name: text
                Accessible.onPressAction: clicked()
                onClicked: confirmDialog.close()
            }
        }
    }

    AppPickerSheet {
        viewModel: page.viewModel
    }
}
