// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Quenvo.DesignSystem
import Quenvo.Features.Home

// The four setup steps, each with its state and, while open, its action.
ColumnLayout {
    id: root

    required property HomeViewModel home
    required property HomeHero hero

    Layout.fillWidth: true
    spacing: 12

    SectionHeader {
        title: QT_TRANSLATE_NOOP("Quenvo", "Get started")
        subtitle: QT_TRANSLATE_NOOP("Quenvo", "A few quick steps and you're dictating anywhere.")
    }
    Surface {
        Layout.fillWidth: true
        padding: 16
        radius: 14
        elevation: 1

        ColumnLayout {
            width: parent.width
            spacing: 0

            Repeater {
                model: root.home.checklist

                ColumnLayout {
                    id: step

                    required property int index
                    required property int step
                    required property bool done
                    required property string icon
                    required property string title
                    required property string detail
                    required property int trailing

                    Layout.fillWidth: true
                    spacing: 0

                    Divider1px {
                        visible: step.index > 0
                    }
                    ChecklistRow {
                        done: step.done
                        icon: step.icon
                        title: step.title
                        detail: step.detail
                        Accessible.role: Accessible.ListItem
                        Accessible.name: step.title
                        Accessible.description: step.done ? qsTr("Done") : step.detail

                        Chip {
                            visible: step.trailing === GetStartedModel.DoneChip
                            text: QT_TRANSLATE_NOOP("Quenvo", "Done")
                            systemImage: "checkmark"
                            tint: Theme.palette.success
                        }
                        SecondaryButtonStyle {
                            visible: step.trailing === GetStartedModel.SetUpButton
                            text: qsTr("Set up")
                            font: Theme.font.callout
                            horizontalPadding: 10
                            verticalPadding: 4
                            Accessible.role: Accessible.Button
                            Accessible.name: text
                            Accessible.description: step.title
                            Accessible.onPressAction: root.home.setUp(step.step)
                            onClicked: root.home.setUp(step.step)
                        }
                        ShortcutHint {
                            visible: step.trailing === GetStartedModel.ShortcutHint
                            caps: root.hero.shortcutCaps
                            accessibleName: root.hero.shortcutAccessibleName
                        }
                    }
                }
            }
        }
    }
}
