// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quenvo.DesignSystem
import Quenvo.Features.Main
import Quenvo.Features.Settings

// The General page: appearance and theme, interface language, start-up and
// feedback behaviour, updates, the HUD and the default insert mode.
Item {
    id: root

    // The settings the page edits; the running application's by default.
    readonly property var settings: AppContext.settings

    GeneralSettingsViewModel {
        id: general
        coordinator: AppContext.coordinator
        settings: root.settings
    }

    SettingsTabScaffold {
        anchors.fill: parent

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 8

            SectionTitle { text: qsTr("Appearance") }
            RowLayout {
                Layout.fillWidth: true
                spacing: 12
                Repeater {
                    model: general.appearanceOptions
                    delegate: OptionCard {
                        required property var modelData
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        Layout.fillHeight: true
                        title: modelData.title
                        description: modelData.description
                        systemImage: modelData.symbol
                        isSelected: modelData.selected
                        Accessible.name: modelData.accessibleName
                        Accessible.onPressAction: clicked()
                        onClicked: general.selectAppearance(modelData.value)
                    }
                }
            }

            SectionTitle {
                Layout.topMargin: 8
                text: qsTr("Theme")
            }
            GridLayout {
                id: themeGrid
                Layout.fillWidth: true
                columns: Math.max(1, Math.floor((width + columnSpacing) / (116 + columnSpacing)))
                columnSpacing: 12
                rowSpacing: 12
                Repeater {
                    model: general.themeOptions
                    delegate: ThemeCard {
                        required property var modelData
                        Layout.fillWidth: true
                        Layout.preferredWidth: 116
                        Layout.alignment: Qt.AlignTop
                        theme: modelData.value
                        name: modelData.name
                        isSelected: modelData.selected
                        Accessible.name: modelData.accessibleName
                        onClicked: general.selectTheme(modelData.value)
                    }
                }
            }
        }

        SettingsGroup {
            title: QT_TRANSLATE_NOOP("Quenvo", "Language")
            SettingRow {
                title: QT_TRANSLATE_NOOP("Quenvo", "Display language")
                help: QT_TRANSLATE_NOOP("Quenvo", "The language Quenvo's interface uses. Changing it relaunches the app.")
                systemImage: "globe"
                Picker {
                    width: 200
                    model: general.languageNames
                    currentIndex: general.languageIndex
                    Accessible.name: qsTr("Display language")
                    onActivated: index => general.chooseLanguage(index)
                }
            }
        }

        SettingsGroup {
            title: QT_TRANSLATE_NOOP("Quenvo", "Startup & Behavior")
            SwitchRow {
                title: QT_TRANSLATE_NOOP("Quenvo", "Launch at login")
                help: QT_TRANSLATE_NOOP("Quenvo", "Open Quenvo automatically when you sign in.")
                systemImage: "power"
                checked: root.settings.launchAtLogin
                onToggled: value => root.settings.launchAtLogin = value
            }
            Divider1px {}
            SwitchRow {
                title: QT_TRANSLATE_NOOP("Quenvo", "Show taskbar icon")
                help: QT_TRANSLATE_NOOP("Quenvo", "Keep Quenvo in the taskbar as well as the tray.")
                systemImage: "dock.rectangle"
                checked: root.settings.showDockIcon
                onToggled: value => root.settings.showDockIcon = value
            }
            Divider1px {}
            SwitchRow {
                title: QT_TRANSLATE_NOOP("Quenvo", "Play sounds")
                help: QT_TRANSLATE_NOOP("Quenvo", "A subtle chime when a transcript is inserted, and a soft cue when you cancel.")
                systemImage: "speaker.wave.2"
                checked: root.settings.soundsEnabled
                onToggled: value => root.settings.soundsEnabled = value
            }
            Divider1px {}
            SwitchRow {
                title: QT_TRANSLATE_NOOP("Quenvo", "Animate tray icon")
                help: QT_TRANSLATE_NOOP("Quenvo", "Pulse the tray icon while listening.")
                systemImage: "waveform"
                checked: root.settings.menuBarIconAnimates
                onToggled: value => root.settings.menuBarIconAnimates = value
            }
        }

        SettingsGroup {
            title: QT_TRANSLATE_NOOP("Quenvo", "Updates")
            SwitchRow {
                title: QT_TRANSLATE_NOOP("Quenvo", "Automatic updates")
                help: general.automaticUpdatesHelp
                systemImage: "arrow.triangle.2.circlepath"
                enabled: general.automaticUpdatesAvailable
                checked: general.automaticUpdates && enabled
                onToggled: value => general.automaticUpdates = value
            }
            Divider1px {}
            SettingRow {
                title: QT_TRANSLATE_NOOP("Quenvo", "Check for updates")
                help: general.updateVersionHelp
                systemImage: "sparkles"
                SecondaryButtonStyle {
                    text: qsTr("Check Now")
                    Accessible.name: qsTr("Check for updates now")
                    Accessible.onPressAction: clicked()
                    onClicked: general.checkForUpdates()
                }
            }
        }

        SettingsGroup {
            title: QT_TRANSLATE_NOOP("Quenvo", "On-screen HUD")
            SettingRow {
                title: QT_TRANSLATE_NOOP("Quenvo", "Position")
                help: QT_TRANSLATE_NOOP("Quenvo", "Where the live dictation HUD appears.")
                systemImage: "rectangle.inset.bottomleft.filled"
                Picker {
                    width: 180
                    model: general.hudPositionNames
                    currentIndex: general.hudPositionIndex
                    Accessible.name: qsTr("HUD position")
                    onActivated: index => general.hudPositionIndex = index
                }
            }
            Divider1px {}
            SwitchRow {
                title: QT_TRANSLATE_NOOP("Quenvo", "Show waveform")
                help: QT_TRANSLATE_NOOP("Quenvo", "Display a live audio meter in the HUD while listening.")
                systemImage: "waveform.path"
                checked: root.settings.hudShowWaveform
                onToggled: value => root.settings.hudShowWaveform = value
            }
        }

        SettingsGroup {
            title: QT_TRANSLATE_NOOP("Quenvo", "Default Dictation")
            SettingRow {
                title: QT_TRANSLATE_NOOP("Quenvo", "Insert mode")
                help: QT_TRANSLATE_NOOP("Quenvo", "How transcribed text reaches the focused app, unless a preset overrides it.")
                systemImage: "text.cursor"
                Picker {
                    width: 180
                    model: general.insertModeNames
                    currentIndex: general.insertModeIndex
                    Accessible.name: qsTr("Default insert mode")
                    onActivated: index => general.insertModeIndex = index
                }
            }
        }
    }

    ThemedDialog {
        id: relaunchDialog
        anchors.centerIn: Overlay.overlay
        modal: true
        width: 420
        visible: general.relaunchPromptVisible
        closePolicy: Popup.CloseOnEscape
        title: qsTr("Relaunch Quenvo?")
        onRejected: general.relaunchLater()
        Label {
            width: relaunchDialog.availableWidth
            wrapMode: Text.Wrap
            text: qsTr("Quenvo will relaunch to finish changing the language.")
            font: Theme.font.body
        }
        footer: DialogFooter {
            PrimaryButtonStyle {
                text: qsTr("Relaunch Now")
                DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
                Accessible.name: text
                Accessible.onPressAction: clicked()
                onClicked: general.relaunchNow()
            }
            SecondaryButtonStyle {
                text: qsTr("Later")
                DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
                Accessible.name: text
                Accessible.onPressAction: clicked()
                onClicked: general.relaunchLater()
            }
        }
    }

    ThemedDialog {
        id: relaunchFailed
        anchors.centerIn: Overlay.overlay
        modal: true
        width: 420
        visible: general.relaunchError !== ""
        title: qsTr("Couldn't relaunch Quenvo")
        standardButtons: Dialog.Ok
        onClosed: general.relaunchLater()
        Label {
            width: relaunchFailed.availableWidth
            wrapMode: Text.Wrap
            text: general.relaunchError
            font: Theme.font.body
        }
    }

    // A group title of the page's own column ("Appearance", "Theme").
    component SectionTitle: Text {
        Layout.leftMargin: 2
        font: Theme.font.section
        color: Theme.palette.ink
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    // A fixed-width picker with a hidden label; its accessible name is set by the page.
    component Picker: PickerMenu {
        Accessible.role: Accessible.ComboBox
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
