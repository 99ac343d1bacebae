// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Quenvo.DesignSystem
import Quenvo.Features.Onboarding

// The first page: a greeting and the privacy promise.
StepScaffold {
    systemImage: "hand.wave.fill"
    title: qsTr("Welcome to Quenvo")
    subtitle: qsTr("Fast, private dictation that lives in your tray. Hold a key, speak, and your words appear right where your cursor is.")

    Surface {
        Layout.fillWidth: true
        padding: 20
        radius: 14
        elevation: 1

        ColumnLayout {
            width: parent.width
            spacing: 16

            RowLayout {
                Layout.fillWidth: true
                spacing: 8

                SymbolImage {
                    name: "lock.shield.fill"
                    size: 14
                    font.weight: Font.DemiBold
                    color: Theme.current.accent
                }
                Text {
                    text: qsTr("The privacy promise")
                    font: Theme.font.headline
                    color: Theme.palette.ink
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                Item { Layout.fillWidth: true }
                Chip {
                    text: QT_TRANSLATE_NOOP("Quenvo", "On-device")
                    systemImage: "checkmark.seal.fill"
                    tint: Theme.palette.success
                    Accessible.role: Accessible.StaticText
                    Accessible.name: qsTranslate("Quenvo", text)
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 16

                PrivacyBullet {
                    systemImage: "cpu"
                    title: qsTr("100% on-device")
                    detail: qsTr("Transcription runs entirely on this computer, on its own processor.")
                }
                PrivacyBullet {
                    systemImage: "mic.slash"
                    title: qsTr("Your audio never leaves this computer")
                    detail: qsTr("No speech, no transcripts, and no recordings are ever uploaded anywhere.")
                }
                PrivacyBullet {
                    systemImage: "wifi.slash"
                    title: qsTr("Offline by design")
                    detail: qsTr("The only time Quenvo uses the network is a one-time model download.")
                }
            }

            Divider1px { Layout.fillWidth: true }

            Text {
                Layout.fillWidth: true
                text: qsTr("No account. No tracking. Just you and your computer.")
                font: Theme.font.caption
                color: Theme.palette.inkTertiary
                wrapMode: Text.Wrap
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
    }

    component PrivacyBullet: RowLayout {
        id: bullet
        property string systemImage
        property string title
        property string detail

        Layout.fillWidth: true
        spacing: 12
        Accessible.role: Accessible.StaticText
        Accessible.name: title + ". " + detail

        Rectangle {
            Layout.alignment: Qt.AlignTop
            implicitWidth: 30
            implicitHeight: 30
            radius: 15
            color: Theme.current.accentSoft
            Accessible.ignored: true

            SymbolImage {
                anchors.centerIn: parent
                name: bullet.systemImage
                size: 13
                font.weight: Font.DemiBold
                color: Theme.current.accent
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            spacing: 3

            Text {
                Layout.fillWidth: true
                text: bullet.title
                font: Theme.font.bodyEmphasis
                color: Theme.palette.ink
                wrapMode: Text.Wrap
                Accessible.ignored: true
            }
            Text {
                Layout.fillWidth: true
                text: bullet.detail
                font: Theme.font.callout
                color: Theme.palette.inkSecondary
                wrapMode: Text.Wrap
                lineHeight: 1.12
                Accessible.ignored: true
            }
        }
    }
}
