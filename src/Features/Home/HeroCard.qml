// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Quenvo.DesignSystem
import Quenvo.Features.Home

// The top card of the home page: status, headline, the shortcut to press,
// the record button and the three capabilities.
Surface {
    id: root

    required property HomeHero hero

    Layout.fillWidth: true
    padding: 24
    radius: 20
    elevation: 2

    ColumnLayout {
        width: parent.width
        spacing: 16

        RowLayout {
            spacing: 24

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 16

                RowLayout {
                    spacing: 8

                    StatusDot {
                        color: root.hero.listening ? Theme.palette.signal
                             : root.hero.problem !== "" ? Theme.palette.danger : Theme.palette.success
                        pulsing: root.hero.listening
                    }
                    Text {
                        text: root.hero.statusWord
                        font.family: Theme.font.captionEmphasis.family
                        font.pixelSize: Theme.font.captionEmphasis.pixelSize
                        font.weight: Theme.font.captionEmphasis.weight
                        font.capitalization: Font.AllUppercase
                        font.letterSpacing: 0.5
                        color: root.hero.listening ? Theme.palette.signal
                             : root.hero.problem !== "" ? Theme.palette.danger : Theme.palette.inkSecondary
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                }
                Text {
                    id: headline
                    Layout.fillWidth: true
                    text: root.hero.headline
                    font: Theme.font.largeTitle
                    color: Theme.palette.ink
                    wrapMode: Text.Wrap
                    Accessible.role: Accessible.Heading
                    Accessible.name: text

                    Behavior on text {
                        enabled: !Theme.reduceMotion
                        SequentialAnimation {
                            NumberAnimation { target: headline; property: "opacity"; to: 0; duration: Theme.motion.standard / 2 }
                            PropertyAction {}
                            NumberAnimation { target: headline; property: "opacity"; to: 1; duration: Theme.motion.standard / 2 }
                        }
                    }
                }
                // What keeps dictation from working, and what to do.
                Text {
                    objectName: "problem"
                    Layout.fillWidth: true
                    visible: text !== ""
                    text: root.hero.problem
                    font: Theme.font.body
                    color: Theme.palette.danger
                    wrapMode: Text.Wrap
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                Flow {
                    Layout.fillWidth: true
                    spacing: 8

                    Text {
                        height: keys.height
                        verticalAlignment: Text.AlignVCenter
                        text: qsTr("Press")
                        font: Theme.font.body
                        color: Theme.palette.inkSecondary
                    }
                    ShortcutHint {
                        id: keys
                        caps: root.hero.shortcutCaps
                        accessibleName: root.hero.shortcutAccessibleName
                    }
                    Text {
                        height: keys.height
                        verticalAlignment: Text.AlignVCenter
                        text: root.hero.activationPhrase
                        font: Theme.font.body
                        color: Theme.palette.inkSecondary
                    }
                }
            }
            Item {
                Layout.fillWidth: true
                Layout.minimumWidth: 16
                Layout.maximumWidth: 16
            }
            PrimaryButtonStyle {
                objectName: "recordButton"
                Layout.alignment: Qt.AlignVCenter
                Layout.minimumWidth: 150
                large: true
                text: root.hero.recordTitle
                systemImage: root.hero.recordSymbol
                tint: root.hero.listening ? Theme.palette.signal : Theme.current.accent
                Accessible.role: Accessible.Button
                Accessible.name: root.hero.recordAccessibleName
                Accessible.onPressAction: root.hero.toggleRecording()
                onClicked: root.hero.toggleRecording()
            }
        }

        RowLayout {
            spacing: 8

            CapabilityLabel {
                systemImage: "globe"
                text: root.hero.modelCapability
            }
            CapabilityDot {}
            CapabilityLabel {
                systemImage: "cpu"
                text: qsTr("This processor")
            }
            CapabilityDot {}
            CapabilityLabel {
                systemImage: "lock.fill"
                text: qsTr("On-device")
            }
            Item { Layout.fillWidth: true }
        }
    }
}
