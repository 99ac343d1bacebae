// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quenvo.DesignSystem
import Quenvo.Features.Settings

// One profile on the Per-App Profiles page: the application's icon, its
// editable name and identifier, the remove button, the override chips and
// the override pickers. Everything it shows and writes goes through `card`.
Surface {
    id: root

    required property ProfileCardViewModel card

    Layout.fillWidth: true

    ColumnLayout {
        width: parent.width
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            AppIconTile {
                source: root.card.iconSource
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 3

                TextField {
                    id: nameField
                    objectName: "appName"
                    Layout.fillWidth: true
                    text: root.card.appName
                    horizontalAlignment: TextInput.AlignLeft
                    placeholderText: qsTr("App name")
                    font: Theme.font.headline
                    color: Theme.palette.ink
                    placeholderTextColor: Theme.palette.inkTertiary
                    leftPadding: 0
                    rightPadding: 0
                    topPadding: 0
                    bottomPadding: 0
                    background: null
                    selectByMouse: true
                    Accessible.name: qsTr("App name")
                    onTextEdited: root.card.setAppName(text)
                }
                Text {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignLeft
                    text: root.card.bundleIDText
                    font: Theme.font.metadata
                    color: Theme.palette.inkTertiary
                    elide: Text.ElideMiddle
                    maximumLineCount: 1
                }
            }
            Item {
                Layout.minimumWidth: 8
            }
            IconButton {
                systemImage: "trash"
                color: Theme.palette.danger
                Accessible.name: root.card.removeAccessibleName
                onClicked: root.card.remove()
            }
        }

        // The override summary: one chip per override, or "Inherits everything".
        Flow {
            Layout.fillWidth: true
            spacing: 4
            Accessible.role: Accessible.StaticText
            Accessible.name: root.card.overridesAccessibleLabel

            Chip {
                visible: root.card.chips.length === 0
                text: qsTr("Inherits everything")
                systemImage: "arrow.triangle.branch"
                tint: Theme.palette.inkTertiary
            }
            Repeater {
                model: root.card.chips
                Chip {
                    required property string modelData
                    text: modelData
                }
            }
        }

        Divider1px { Layout.fillWidth: true }

        OverridePicker {
            title: qsTr("Model")
            help: qsTr("Recognition checkpoint for this app.")
            systemImage: "waveform"
            accessibleName: qsTr("Model override")
            choices: root.card.modelChoices
            currentIndex: root.card.modelIndex
            onChosen: index => root.card.chooseModel(index)
        }
        OverridePicker {
            visible: root.card.languageVisible
            title: qsTr("Language")
            help: qsTr("Only used by the multilingual model.")
            systemImage: "globe"
            accessibleName: qsTr("Language override")
            choices: root.card.languageChoices
            currentIndex: root.card.languageIndex
            onChosen: index => root.card.chooseLanguage(index)
        }
        OverridePicker {
            title: qsTr("Insert mode")
            help: qsTr("How text reaches this app.")
            systemImage: "text.cursor"
            accessibleName: qsTr("Insert mode override")
            choices: root.card.insertModeChoices
            currentIndex: root.card.insertModeIndex
            onChosen: index => root.card.chooseInsertMode(index)
        }
        OverridePicker {
            title: qsTr("AI Polish")
            help: qsTr("Whether clean-up runs after dictation in this app.")
            systemImage: "sparkles"
            accessibleName: qsTr("Polish override")
            choices: root.card.polishChoices
            currentIndex: root.card.polishIndex
            onChosen: index => root.card.choosePolish(index)
        }

        Divider1px { Layout.fillWidth: true }

        SettingRow {
            title: qsTr("Custom formatting")
            help: root.card.formattingSummary
            systemImage: "textformat"
            ToggleSwitch {
                value: root.card.customFormatting
                accessibleName: root.card.customFormattingAccessibleName
                onFlipped: on => root.card.setCustomFormatting(on)
            }
        }

        ColumnLayout {
            visible: root.card.customFormatting
            Layout.fillWidth: true
            Layout.leftMargin: 24
            spacing: 4

            Repeater {
                model: root.card.formattingTitles
                ToggleSwitch {
                    required property string modelData
                    required property int index
                    Layout.fillWidth: true
                    small: true
                    label: modelData
                    value: root.card.formattingValues[index]
                    accessibleName: modelData
                    onFlipped: on => root.card.setFormattingValue(index, on)
                }
            }
        }
    }
}
