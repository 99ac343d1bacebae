// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Quenvo.DesignSystem
import Quenvo.Features.Main
import Quenvo.Features.Onboarding
import Quenvo.Features.Settings

// The primary dictation shortcut, shown large and as key caps; read-only.
StepScaffold {
    id: root

    systemImage: "keyboard"
    title: qsTr("Your dictation shortcut")
    // GNOME reports no key release: a press starts and the next one ends.
    subtitle: desktopShortcuts.usesGnomeShortcut
        ? qsTr("Press this key combination anywhere to start dictating, and press it again to insert. You can fully customise it — and add more — later in Settings.")
        : qsTr("Hold this key combination anywhere to start dictating, and release to insert. You can fully customise it — and add more — later in Settings.")

    HotkeyStepModel {
        id: hotkey
        coordinator: AppContext.coordinator
    }
    DesktopShortcutsViewModel {
        id: desktopShortcuts
        settings: AppContext.settings
        shortcutsBelow: false // this step has no recorder
    }

    Surface {
        Layout.fillWidth: true
        padding: 20
        radius: 14
        elevation: 1

        ColumnLayout {
            width: parent.width
            spacing: 16

            Text {
                Layout.alignment: Qt.AlignHCenter
                text: hotkey.presetName
                textFormat: Text.PlainText
                font: Theme.font.bodyEmphasis
                color: Theme.palette.inkSecondary
            }

            Rectangle {
                Layout.alignment: Qt.AlignHCenter
                implicitWidth: glyph.implicitWidth + 48
                implicitHeight: glyph.implicitHeight + 32
                radius: 14
                color: Theme.current.surfaceSunken
                border.width: 1
                border.color: Theme.palette.hairline
                Accessible.role: Accessible.StaticText
                Accessible.name: hotkey.glyphAccessibleName

                GradientRim {
                    anchors.fill: parent
                    cornerRadius: 14
                    topColor: Theme.palette.highlight
                    bottomColor: "transparent"
                }
                Text {
                    id: glyph
                    anchors.centerIn: parent
                    text: hotkey.comboText
                    textFormat: Text.PlainText
                    font.family: Theme.font.metadata.family
                    font.pixelSize: 36
                    font.weight: Font.DemiBold
                    color: Theme.palette.ink
                    Accessible.ignored: true
                }
            }

            ShortcutHint {
                Layout.alignment: Qt.AlignHCenter
                caps: hotkey.caps
                accessibleName: hotkey.capsAccessibleName
            }

            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: 8

                Chip {
                    text: hotkey.activationText
                    systemImage: "hand.tap.fill"
                    tint: Theme.palette.inkSecondary
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                Chip {
                    text: hotkey.insertModeText
                    systemImage: "text.insert"
                    tint: Theme.palette.inkSecondary
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }

            RowLayout {
                Layout.fillWidth: true
                visible: hotkey.takenWarning !== ""
                spacing: 6

                SymbolImage {
                    Layout.alignment: Qt.AlignTop
                    name: "exclamationmark.triangle.fill"
                    size: 11
                    color: Theme.palette.warning
                }
                Text {
                    Layout.fillWidth: true
                    text: hotkey.takenWarning
                    font: Theme.font.caption
                    color: Theme.palette.inkSecondary
                    wrapMode: Text.Wrap
                    Accessible.role: Accessible.AlertMessage
                    Accessible.name: text
                }
            }

            Row {
                Layout.alignment: Qt.AlignHCenter
                spacing: 5

                SymbolImage {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "slider.horizontal.3"
                    size: 11
                    color: Theme.palette.inkTertiary
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("You can change this in Settings → Hotkeys.")
                    font: Theme.font.caption
                    color: Theme.palette.inkTertiary
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }
        }
    }

    // GNOME: the shortcut works once added to GNOME's own, with the user's agreement.
    DesktopShortcutsCard {
        Layout.fillWidth: true
        model: desktopShortcuts
        visible: desktopShortcuts.usesGnomeShortcut
    }
}
