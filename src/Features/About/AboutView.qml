// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quenvo.DesignSystem
import Quenvo.Features.Main
import Quenvo.Features.About

// The About page: who Quenvo is, its privacy promise and what it is built on.
Item {
    id: root

    AboutViewModel {
        id: about
        coordinator: AppContext.coordinator
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.current.bg
    }

    ScrollView {
        id: scroll
        anchors.fill: parent
        contentWidth: availableWidth
        ScrollBar.horizontal.policy: ScrollBar.AlwaysOff

        ColumnLayout {
            id: column
            width: Math.min(480, scroll.availableWidth - 64)
            x: (scroll.availableWidth - width) / 2
            spacing: 24

            Item { implicitHeight: 24 } // with the spacing: 48 points from the top

            IdentityBlock {
                Layout.preferredWidth: column.width
                Layout.bottomMargin: 4
            }

            PrivacyPromise {
                Layout.fillWidth: true
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 12

                SectionHeader {
                    Layout.fillWidth: true
                    Layout.leftMargin: 4
                    Layout.rightMargin: 4
                    title: qsTr("Acknowledgements")
                    subtitle: qsTr("Quenvo is built on outstanding open work. We're grateful to the teams behind it.")
                }

                Surface {
                    Layout.fillWidth: true
                    padding: 16

                    ColumnLayout {
                        width: parent.width
                        spacing: 16

                        Repeater {
                            model: about.acknowledgements
                            delegate: ColumnLayout {
                                id: entry
                                required property int index
                                required property string title
                                required property string credit
                                required property var licenses
                                required property string linkTitle
                                required property url url
                                required property bool hasLink
                                required property string accessibleLabel

                                Layout.fillWidth: true
                                spacing: 16

                                Divider1px {
                                    Layout.fillWidth: true
                                    visible: entry.index > 0
                                }
                                AttributionRow {
                                    Layout.fillWidth: true
                                    title: entry.title
                                    credit: entry.credit
                                    licenses: entry.licenses
                                    linkTitle: entry.linkTitle
                                    hasLink: entry.hasLink
                                    accessibleLabel: entry.accessibleLabel
                                    onOpenLink: about.openLink(entry.url)
                                }
                            }
                        }
                    }
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.topMargin: 4
                Layout.bottomMargin: 32
                spacing: 4

                Text {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: qsTr("Made for people who think faster than they type.")
                    font: Theme.font.caption
                    color: Theme.palette.inkTertiary
                }
                MadeInOrveskCredit {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: 2
                    emphasis: "secondary"
                }
                Text {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTr("Quenvo · Free and on-device")
                    font: Theme.font.caption
                    color: Theme.palette.inkTertiary
                }
            }
        }
    }

    component IdentityBlock: ColumnLayout {
        spacing: 16

        AppGlyph {
            Layout.alignment: Qt.AlignHCenter
        }

        Text {
            Layout.alignment: Qt.AlignHCenter
            text: "Quenvo"
            font: Theme.font.largeTitle
            color: Theme.palette.ink
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Text {
            // Name and tagline sit 5 points apart, closer than the block's spacing.
            Layout.topMargin: 5 - parent.spacing
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: column.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTr("Private, on-device dictation for your computer.")
            font: Theme.font.body
            color: Theme.palette.inkSecondary
        }

        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: pill.implicitWidth + 24
            implicitHeight: pill.implicitHeight + 8
            radius: height / 2
            color: Theme.current.surfaceSunken
            border.width: 1
            border.color: Theme.palette.hairline
            Accessible.role: Accessible.StaticText
            Accessible.name: about.versionAccessibleLabel

            Row {
                id: pill
                anchors.centerIn: parent
                spacing: 4
                SymbolImage {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "checkmark.seal"
                    size: 11
                    color: Theme.palette.inkTertiary
                    Accessible.ignored: true
                }
                TextEdit {
                    anchors.verticalCenter: parent.verticalCenter
                    text: about.versionText
                    readOnly: true
                    selectByMouse: true
                    font: Theme.font.metadata
                    color: Theme.palette.inkTertiary
                    Accessible.ignored: true
                }
            }
        }

        GhostButtonStyle {
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("Check for Updates…")
            Accessible.name: qsTr("Check for updates")
            Accessible.onPressAction: about.checkForUpdates()
            onClicked: about.checkForUpdates()
        }

        // What the last check found, in the coordinator's words.
        Text {
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: column.width
            Layout.topMargin: -8
            visible: text.length > 0
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: AppContext.coordinator.updateCheckMessage
            font: Theme.font.caption
            color: Theme.palette.inkSecondary
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }

    component AppGlyph: Item {
        implicitWidth: 72
        implicitHeight: 72
        Accessible.ignored: true

        ShadowItem {
            x: -extent
            y: -extent + 5
            width: parent.width + 2 * extent
            height: parent.height + 2 * extent
            cornerRadius: 18
            blur: 12
            color: Qt.rgba(Theme.current.accent.r, Theme.current.accent.g, Theme.current.accent.b, 0.18)
        }
        Rectangle {
            anchors.fill: parent
            radius: 18
            color: Theme.current.accentSoft
            border.width: 1
            border.color: Qt.rgba(Theme.current.accent.r, Theme.current.accent.g, Theme.current.accent.b, 0.16)
        }
        SymbolImage {
            anchors.centerIn: parent
            name: "waveform"
            size: 32
            color: Theme.current.accent
        }
    }

    component PrivacyPromise: Surface {
        padding: 16
        Accessible.role: Accessible.StaticText
        Accessible.name: promiseTitle.text + ". " + promiseText.text

        ColumnLayout {
            width: parent.width
            spacing: 12
            RowLayout {
                spacing: 8
                SymbolImage {
                    name: "lock.shield.fill"
                    size: 13
                    color: Theme.current.accent
                    Accessible.ignored: true
                }
                Text {
                    id: promiseTitle
                    text: qsTr("The privacy promise")
                    font: Theme.font.headline
                    color: Theme.palette.ink
                    Accessible.ignored: true
                }
            }
            Text {
                id: promiseText
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                lineHeight: 1.15
                text: qsTr("Speech recognition runs entirely on this computer. Your audio and transcripts never leave the device. The only time Quenvo touches the network is a one-time model download.")
                font: Theme.font.callout
                color: Theme.palette.inkSecondary
                Accessible.ignored: true
            }
        }
    }

    component AttributionRow: ColumnLayout {
        id: attribution
        property string title
        property string credit
        property var licenses: []
        property string linkTitle
        property bool hasLink
        property string accessibleLabel
        signal openLink()

        spacing: 8
        Accessible.role: Accessible.StaticText
        Accessible.name: accessibleLabel

        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Text {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignLeft
                    text: attribution.title
                    font: Theme.font.bodyEmphasis
                    color: Theme.palette.ink
                    Accessible.ignored: true
                }
                Text {
                    Layout.fillWidth: true
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignLeft
                    text: attribution.credit
                    font: Theme.font.caption
                    color: Theme.palette.inkSecondary
                    Accessible.ignored: true
                }
            }
            Chip {
                Layout.leftMargin: 8
                text: qsTr("On-device")
                systemImage: "wifi.slash"
                tint: Theme.palette.success
                Accessible.ignored: true
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 2
            spacing: 8
            Repeater {
                model: attribution.licenses
                delegate: Chip {
                    required property string modelData
                    text: modelData
                    systemImage: "doc.text"
                    tint: Theme.palette.inkSecondary
                    Accessible.ignored: true
                }
            }
            Item { Layout.fillWidth: true }
            GhostButtonStyle {
                visible: attribution.hasLink
                text: attribution.linkTitle
                systemImage: "arrow.up.right"
                Accessible.name: attribution.linkTitle + " — " + attribution.title
                Accessible.description: qsTr("Opens in your browser")
                onClicked: attribution.openLink()
            }
        }
    }
}
