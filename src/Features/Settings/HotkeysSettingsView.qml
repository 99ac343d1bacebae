// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Quenvo.DesignSystem
import Quenvo.Features.Main
import Quenvo.Features.Settings

// The Hotkeys page: the primary shortcut with its activation, the cancel
// key, and the additional shortcuts with their overrides.
Item {
    id: page

    HotkeysSettingsViewModel {
        id: viewModel
        coordinator: AppContext.coordinator
        settings: AppContext.settings
    }
    DesktopShortcutsViewModel {
        id: desktopShortcuts
        settings: AppContext.settings
    }

    // The sections' parts stand directly in the page's column (a column per
    // section would relayout a frame late when a card shows or hides): 8
    // points apart within a section, 20 between sections.
    SettingsTabScaffold {
        anchors.fill: parent
        bottomInset: 20
        spacing: 8

        // How shortcuts reach Quenvo on this desktop (nothing on X11).
        DesktopShortcutsCard {
            Layout.bottomMargin: visible ? 12 : 0
            model: desktopShortcuts
        }

        SectionHeader {
            title: QT_TRANSLATE_NOOP("Quenvo", "Push-to-Talk")
            subtitle: QT_TRANSLATE_NOOP("Quenvo", "The main shortcut you'll use everywhere. Hold or toggle to dictate.")
        }
        Surface {
            Layout.fillWidth: true
            visible: !viewModel.primary

            Text {
                width: parent.width
                text: qsTr("No primary shortcut configured.")
                font: Theme.font.body
                color: Theme.palette.inkSecondary
                wrapMode: Text.Wrap
            }
        }
        // The card of the first shortcut, while there is one.
        Repeater {
            model: viewModel.primary ? 1 : 0
            PrimaryShortcutCard {
                card: viewModel.primary
            }
        }

        SectionHeader {
            Layout.topMargin: 12
            title: QT_TRANSLATE_NOOP("Quenvo", "Cancel Key")
            subtitle: QT_TRANSLATE_NOOP("Quenvo", "Discard the current dictation without inserting anything.")
        }
        Surface {
            Layout.fillWidth: true

            ColumnLayout {
                width: parent.width
                spacing: 8

                SettingRow {
                    title: QT_TRANSLATE_NOOP("Quenvo", "Enable cancel key")
                    help: QT_TRANSLATE_NOOP("Quenvo", "Press during dictation to throw away the transcript.")
                    systemImage: "escape"
                    ToggleSwitch {
                        value: viewModel.cancelEnabled
                        accessibleName: qsTr("Enable cancel key")
                        onFlipped: on => viewModel.setCancelEnabled(on)
                    }
                }
                Divider1px { Layout.fillWidth: true }
                SettingRow {
                    title: QT_TRANSLATE_NOOP("Quenvo", "Shortcut")
                    systemImage: "command"
                    ShortcutEditor {
                        editor: viewModel.cancelEditor
                        enabled: viewModel.cancelEnabled
                        opacity: enabled ? 1 : 0.45
                    }
                }
                ShortcutNotes {
                    editor: viewModel.cancelEditor
                    taken: viewModel.cancelTaken
                    caution: viewModel.cancelCaution
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 12
            spacing: 0

            SectionHeader {
                Layout.alignment: Qt.AlignTop
                title: QT_TRANSLATE_NOOP("Quenvo", "Additional Shortcuts")
                subtitle: QT_TRANSLATE_NOOP("Quenvo", "Bind extra keys to specific models, languages, or insert modes.")
            }
            Item {
                Layout.minimumWidth: 12
            }
            SecondaryButtonStyle {
                Layout.alignment: Qt.AlignTop
                text: qsTr("Add")
                systemImage: "plus"
                Accessible.name: qsTr("Add shortcut")
                Accessible.onPressAction: clicked()
                onClicked: viewModel.addPreset()
            }
        }
        Surface {
            Layout.fillWidth: true
            visible: !viewModel.hasAdditional

            RowLayout {
                width: parent.width
                spacing: 12

                SymbolImage {
                    name: "keyboard.badge.ellipsis"
                    size: 20
                    font.weight: Font.Light
                    color: Theme.palette.inkTertiary
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2

                    Text {
                        Layout.fillWidth: true
                        text: qsTr("No additional shortcuts yet")
                        font: Theme.font.bodyEmphasis
                        color: Theme.palette.inkSecondary
                        wrapMode: Text.Wrap
                    }
                    Text {
                        Layout.fillWidth: true
                        text: qsTr("Add one to dictate, for example, formal email in Spanish with a single key.")
                        font: Theme.font.caption
                        color: Theme.palette.inkTertiary
                        wrapMode: Text.Wrap
                    }
                }
            }
        }
        Repeater {
            model: viewModel.additional
            HotkeyPresetCard {}
        }
    }
}
