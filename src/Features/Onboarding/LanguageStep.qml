// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Quenvo.DesignSystem
import Quenvo.Features.Main
import Quenvo.Features.Settings
import Quenvo.Features.Onboarding

// What the user will speak: English or another language, written to the
// recognition settings as soon as it changes.
StepScaffold {
    id: root

    systemImage: "globe"
    title: qsTr("What will you speak?")
    subtitle: qsTr("Pick your main language. English uses our fastest, smallest model. Any other language switches to the multilingual model — you can change this anytime in Settings.")

    LanguageStepModel {
        id: language
        coordinator: AppContext.coordinator
        Component.onCompleted: appear()
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 12

        OptionCard {
            Layout.preferredWidth: 1
            // Titles stay level when one description wraps further.
            Layout.alignment: Qt.AlignTop
            title: QT_TRANSLATE_NOOP("Quenvo", "English")
            systemImage: "bolt.fill"
            description: QT_TRANSLATE_NOOP("Quenvo", "Fastest, smallest model. Lowest latency.")
            isSelected: language.englishSelected
            Accessible.name: qsTr("English, fastest model")
            Accessible.onPressAction: language.chooseEnglish()
            onClicked: language.chooseEnglish()
        }
        OptionCard {
            Layout.preferredWidth: 1
            Layout.alignment: Qt.AlignTop
            title: QT_TRANSLATE_NOOP("Quenvo", "Another language")
            systemImage: "globe"
            description: language.anotherLanguageDescription
            isSelected: !language.englishSelected
            // Not available yet: shown with its reason, but can't be chosen.
            enabled: language.anotherLanguageAvailable
            opacity: enabled ? 1 : 0.6
            Accessible.name: qsTr("Another language, multilingual model")
            Accessible.description: description
            Accessible.onPressAction: language.chooseAnother()
            onClicked: language.chooseAnother()
        }
    }

    Surface {
        Layout.fillWidth: true
        padding: 16
        radius: 14
        elevation: 1
        opacity: 1
        Behavior on implicitHeight {
            enabled: !Theme.reduceMotion
            NumberAnimation { duration: Theme.motion.standard; easing.type: Easing.OutCubic }
        }

        ColumnLayout {
            width: parent.width
            spacing: 12

            SettingRow {
                visible: !language.englishSelected
                title: QT_TRANSLATE_NOOP("Quenvo", "Primary language")
                systemImage: "character.bubble"

                PickerMenu {
                    width: 240
                    model: language.choiceNames
                    currentIndex: language.pickerIndex
                    displayText: currentIndex < 0 ? language.selection : currentText
                    Accessible.role: Accessible.ComboBox
                    Accessible.name: qsTr("Primary language")
                    onActivated: index => language.pick(index)
                }
            }
            Divider1px {
                Layout.fillWidth: true
                visible: !language.englishSelected
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 8

                Chip {
                    Layout.alignment: Qt.AlignTop
                    text: language.summaryTitle
                    systemImage: language.summarySymbol
                    tint: Theme.current.accent
                }
                Text {
                    Layout.fillWidth: true
                    text: language.summaryBlurb
                    font: Theme.font.caption
                    color: Theme.palette.inkTertiary
                    wrapMode: Text.Wrap
                    Accessible.role: Accessible.StaticText
                    Accessible.name: language.summaryTitle + ". " + text
                }
            }
        }
    }
}
