// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Quenvo.DesignSystem
import Quenvo.Features.Main
import Quenvo.Features.Onboarding

// The microphone and the Accessibility pages: why the permission is needed,
// its live state, the request and the desktop setting that fixes it.
StepScaffold {
    id: root

    // "microphone" or "accessibility".
    required property string kind

    systemImage: permission.symbol
    title: permission.title
    subtitle: permission.subtitle

    PermissionStepModel {
        id: permission
        coordinator: AppContext.coordinator
        kind: root.kind
    }

    Surface {
        Layout.fillWidth: true
        padding: 16
        radius: 14
        elevation: 1

        ColumnLayout {
            width: parent.width
            spacing: 12

            RowLayout {
                Layout.fillWidth: true
                spacing: 6

                SymbolImage {
                    name: permission.cardSymbol
                    size: 13
                    color: Theme.palette.ink
                }
                // Wraps in a narrow window, leaving the pill its room.
                Text {
                    Layout.fillWidth: true
                    text: permission.cardTitle
                    font: Theme.font.body
                    color: Theme.palette.ink
                    wrapMode: Text.Wrap
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                PermissionStatusPill {
                    text: permission.pillText
                    systemImage: permission.pillSymbol
                    tintRole: permission.pillTint
                    filled: permission.pillFilled
                    accessibleName: permission.pillAccessibleName
                }
            }

            Divider1px { Layout.fillWidth: true }

            RowLayout {
                Layout.fillWidth: true
                visible: root.kind === "accessibility"
                spacing: 16

                WhyRow {
                    systemImage: "text.cursor"
                    title: qsTr("Insert text")
                    detail: qsTr("Place words at your cursor in any app.")
                }
                WhyRow {
                    systemImage: "keyboard"
                    title: qsTr("Global hotkey")
                    detail: qsTr("Trigger dictation from anywhere.")
                }
            }
            Divider1px {
                Layout.fillWidth: true
                visible: root.kind === "accessibility"
            }

            // Created anew on each grant, so its check mark grows again.
            Loader {
                Layout.fillWidth: true
                active: permission.granted
                visible: active
                sourceComponent: PermissionGrantedRow { message: permission.grantedMessage }
            }

            // Side by side while both fit; in a narrow window the settings
            // button moves under the request.
            GridLayout {
                id: actions
                Layout.fillWidth: true
                visible: !permission.granted
                // Measured against the card: the grid itself is only as wide as
                // its buttons while they are stacked.
                columns: request.implicitWidth + columnSpacing + settingsButton.implicitWidth <= parent.width ? 3 : 1
                columnSpacing: 12
                rowSpacing: 12

                PrimaryButtonStyle {
                    id: request
                    large: true
                    text: permission.requestTitle
                    systemImage: permission.requestSymbol
                    enabled: !permission.isRequesting
                    Accessible.name: text
                    Accessible.onPressAction: if (enabled) permission.request()
                    onClicked: permission.request()
                }
                SecondaryButtonStyle {
                    id: settingsButton
                    visible: permission.settingsTitle !== ""
                    text: permission.settingsTitle
                    Accessible.name: text
                    Accessible.onPressAction: permission.openSettings()
                    onClicked: permission.openSettings()
                }
                Item {
                    Layout.fillWidth: true
                    visible: actions.columns > 1
                }
            }

            Text {
                Layout.fillWidth: true
                visible: text !== ""
                text: permission.note
                font: Theme.font.caption
                color: Theme.palette.inkTertiary
                wrapMode: Text.Wrap
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            RowLayout {
                Layout.fillWidth: true
                visible: permission.shortcutsNote !== ""
                spacing: 6

                SymbolImage {
                    Layout.alignment: Qt.AlignTop
                    name: "exclamationmark.triangle.fill"
                    size: 11
                    color: Theme.palette.warning
                }
                Text {
                    Layout.fillWidth: true
                    text: permission.shortcutsNote
                    font: Theme.font.caption
                    color: Theme.palette.inkSecondary
                    wrapMode: Text.Wrap
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }

            // GNOME: pasting needs the desktop's remote-desktop consent.
            RowLayout {
                Layout.fillWidth: true
                visible: permission.pasteNote !== ""
                spacing: 8

                Text {
                    Layout.fillWidth: true
                    text: permission.pasteNote
                    font: Theme.font.caption
                    color: Theme.palette.inkSecondary
                    wrapMode: Text.Wrap
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                SecondaryButtonStyle {
                    visible: permission.canAskToPaste
                    text: qsTr("Ask now")
                    systemImage: "keyboard"
                    Accessible.name: qsTr("Ask GNOME now to let Quenvo paste")
                    Accessible.onPressAction: clicked()
                    onClicked: permission.askToPaste()
                }
            }
        }
    }

    component WhyRow: RowLayout {
        id: why
        property string systemImage
        property string title
        property string detail

        Layout.fillWidth: true
        Layout.preferredWidth: 1 // the two reasons share the width equally
        Layout.alignment: Qt.AlignTop
        spacing: 8
        Accessible.role: Accessible.StaticText
        Accessible.name: title + ". " + detail

        SymbolImage {
            Layout.preferredWidth: 20
            Layout.alignment: Qt.AlignTop
            name: why.systemImage
            size: 14
            font.weight: Font.Medium
            color: Theme.current.accent
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            spacing: 1

            Text {
                Layout.fillWidth: true
                text: why.title
                font: Theme.font.bodyEmphasis
                color: Theme.palette.ink
                wrapMode: Text.Wrap
                Accessible.ignored: true
            }
            Text {
                Layout.fillWidth: true
                text: why.detail
                font: Theme.font.caption
                color: Theme.palette.inkSecondary
                wrapMode: Text.Wrap
                Accessible.ignored: true
            }
        }
    }
}
