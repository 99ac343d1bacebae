// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Quenvo.DesignSystem

// Every shared component on one page, for screenshots in each theme.
Rectangle {
    id: page
    width: 1220
    height: 900
    color: Theme.current.bg

    RowLayout {
        anchors.fill: parent
        anchors.margins: 28
        spacing: 28

        // Surfaces, buttons, chips, dividers.
        ColumnLayout {
            Layout.preferredWidth: 380
            Layout.maximumWidth: 380
            Layout.alignment: Qt.AlignTop
            spacing: 18

            SectionHeader {
                title: "Design system"
                subtitle: "Every component, drawn with the current theme."
            }
            RowLayout {
                spacing: 14
                Repeater {
                    model: [["card", 0], ["card", 1], ["card", 2], ["glass", 5], ["thinGlass", 1]]
                    Surface {
                        id: tile
                        required property var modelData
                        style: modelData[0]
                        elevation: modelData[1]
                        padding: 10
                        radius: 12
                        Text {
                            text: tile.style + "\n" + tile.elevation
                            font: Theme.font.caption
                            color: Theme.palette.inkSecondary
                        }
                    }
                }
            }
            Flow {
                Layout.fillWidth: true
                spacing: 10
                PrimaryButtonStyle { objectName: "primary"; text: "Start Dictation"; systemImage: "mic.fill" }
                PrimaryButtonStyle { text: "Pressed"; down: true }
                PrimaryButtonStyle { text: "Disabled"; enabled: false }
                PrimaryButtonStyle { text: "Large primary"; large: true }
                SecondaryButtonStyle { text: "Secondary"; systemImage: "doc.on.doc" }
                SecondaryButtonStyle { text: "Pressed"; down: true }
                GhostButtonStyle { text: "Ghost" }
                GhostButtonStyle { text: "Ghost pressed"; down: true }
            }
            PrimaryButtonStyle { Layout.fillWidth: true; fullWidth: true; text: "Full width" }
            Flow {
                Layout.fillWidth: true
                spacing: 8
                Chip { text: "EN" }
                Chip { text: "Polished"; systemImage: "sparkles" }
                Chip { text: "Ready"; filled: true; tint: Theme.palette.success }
                Chip { text: "Failed"; systemImage: "xmark"; tint: Theme.palette.danger }
                Chip { text: "Listening"; filled: true; tint: Theme.palette.signal }
            }
            RowLayout {
                spacing: 10
                IconChip { systemImage: "mic.fill"; color: Theme.themedTint(0x5B6CE0, Theme.name, Theme.dark); size: 20 }
                IconChip { systemImage: "clock.arrow.circlepath"; color: Theme.themedTint(0xE0951F, Theme.name, Theme.dark); size: 20 }
                IconChip { systemImage: "gearshape"; color: Theme.themedTint(0x8E8E93, Theme.name, Theme.dark); size: 28 }
                IconChip { systemImage: "doc.text"; color: Theme.themedTint(0x2E9E5B, Theme.name, Theme.dark); size: 36 }
                Item { Layout.fillWidth: true }
            }
            Divider1px { Layout.fillWidth: true }
            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: 56
                radius: 10
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: Theme.current.accent }
                    GradientStop { position: 1; color: Theme.palette.signal }
                }
                RoundedTranslucentFill {
                    anchors.fill: parent
                    anchors.margins: 10
                    cornerRadius: 10
                    material: "hudWindow"
                    Text {
                        anchors.centerIn: parent
                        text: "hudWindow material"
                        font: Theme.font.caption
                        color: Theme.palette.ink
                    }
                }
            }
            RowLayout {
                spacing: 14
                StatusDot { color: Theme.palette.success }
                StatusDot { color: Theme.palette.signal; pulsing: true }
                StatusDot { color: Theme.palette.danger }
                StatusDot { color: Theme.palette.inkTertiary }
            }
            RowLayout {
                spacing: 14
                MadeInOrveskCredit { emphasis: "tertiary" }
                MadeInOrveskCredit { emphasis: "secondary" }
            }
        }

        // Settings rows and groups, the error banner.
        ColumnLayout {
            Layout.preferredWidth: 360
            Layout.alignment: Qt.AlignTop
            spacing: 18

            SettingsGroup {
                title: "General"
                SettingRow {
                    title: "Launch at login"
                    systemImage: "power"
                    Chip { text: "On"; filled: true }
                }
                Divider1px { Layout.fillWidth: true }
                SettingRow {
                    title: "Appearance"
                    help: "Follow your desktop's settings, or always use light or dark."
                    systemImage: "circle.lefthalf.filled"
                    SecondaryButtonStyle { text: "System" }
                }
                Divider1px { Layout.fillWidth: true }
                SettingRow {
                    title: "A setting whose title is far too long to fit on one line beside its control"
                    GhostButtonStyle { text: "Change" }
                }
            }
            SettingsGroup {
                SettingRow { title: "Group without a title"; help: "Rows sit 8 points apart." }
            }
            ErrorBanner {
                message: "Microphone access was denied. Allow it in your desktop's settings, then try again. This message is long so that it wraps."
            }
            SectionHeader { title: "Models" }
            RowLayout {
                spacing: 10
                Text { text: "Speed"; font: Theme.font.caption; color: Theme.palette.inkSecondary }
                SpeedAccuracyBar { value: 0.9 }
                Text { text: "Accuracy"; font: Theme.font.caption; color: Theme.palette.inkSecondary }
                SpeedAccuracyBar { value: 0.65; tint: Theme.palette.success }
                SpeedAccuracyBar { value: 0.4; segments: 3 }
            }
            Text {
                text: "Transcript 12:04 — metadata"
                font: Theme.font.transcript
                color: Theme.palette.ink
            }
            Text {
                text: "EN · 1120 ms · 42 words"
                font: Theme.font.metadata
                color: Theme.palette.inkTertiary
            }
        }

        // Stats, empty state, option cards, checklist.
        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            spacing: 16

            RowLayout {
                spacing: 10
                StatCard { value: "1,284"; label: "Words"; systemImage: "text.cursor"; boxed: true }
                StatCard { value: "37"; label: "Sessions"; boxed: true; alignment: Qt.AlignHCenter; tint: Theme.palette.success }
                StatCard { value: "12,345,678,901"; label: "Long"; boxed: true; alignment: Qt.AlignRight; tint: Theme.palette.signal }
            }
            RowLayout {
                spacing: 10
                StatCard { value: "4m 12s"; label: "Time saved" }
                StatCard { value: "98%"; label: "Unboxed"; systemImage: "bolt.fill" }
            }
            OptionCard {
                title: "Light"
                systemImage: "sun.max"
                description: "Always use the light appearance."
                isSelected: true
            }
            OptionCard {
                title: "System"
                systemImage: "circle.lefthalf.filled"
                description: "Match your desktop's settings. A long description wraps onto as many lines as it needs."
            }
            OptionCard { title: "No symbol or description" }
            Surface {
                Layout.fillWidth: true
                padding: 14
                ColumnLayout {
                    anchors.fill: parent
                    spacing: 0
                    ChecklistRow {
                        done: true
                        icon: "mic"
                        title: "Allow the microphone"
                        Chip { text: "Done"; tint: Theme.palette.success }
                    }
                    Divider1px { Layout.fillWidth: true }
                    ChecklistRow {
                        icon: "keyboard"
                        title: "Try the shortcut"
                        detail: "Hold Ctrl+Alt and speak; release to insert the text."
                        SecondaryButtonStyle { text: "Try it" }
                    }
                }
            }
            EmptyStateView {
                Layout.preferredHeight: 190
                systemImage: "tray"
                title: "No dictations yet"
                message: "Your dictations appear here once you have made one."
            }
        }
    }
}
