// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Quenvo.DesignSystem
import Quenvo.Features.Settings

// The card with which the user picks the dictation model: its symbol, name
// and trade-offs, whether it is the chosen one, what really runs, and one
// badge (preparing, downloading, warming, loaded, or the download size).
// The whole card is one button.
T.AbstractButton {
    id: root

    required property ModelManagerRowModel card

    function tone(name) {
        return name === "accent" ? Theme.current.accent : Theme.palette[name]
    }

    implicitWidth: content.implicitWidth + 24
    implicitHeight: content.implicitHeight + 24
    Accessible.role: Accessible.Button
    Accessible.name: card.title
    Accessible.description: card.cardDescription
    Accessible.checkable: true
    Accessible.checked: card.selected
    Accessible.onPressAction: clicked()

    background: Rectangle {
        radius: 11
        color: root.card.selected ? Qt.rgba(Theme.current.accent.r, Theme.current.accent.g, Theme.current.accent.b, 0.07)
                                   : Theme.current.surface
        border.width: root.card.selected ? 1.5 : 1
        border.color: root.card.selected
                      ? Qt.rgba(Theme.current.accent.r, Theme.current.accent.g, Theme.current.accent.b, 0.9)
                      : Theme.palette.hairline
    }

    contentItem: Item {
        implicitWidth: content.implicitWidth
        implicitHeight: content.implicitHeight

        ColumnLayout {
            id: content
            anchors.fill: parent
            anchors.margins: 12
            spacing: 8

            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                SymbolImage {
                    Layout.preferredWidth: 20
                    Layout.alignment: Qt.AlignTop
                    name: root.card.symbol
                    size: 15
                    color: root.card.selected ? Theme.current.accent : Theme.palette.inkSecondary
                }
                Text {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignLeft
                    text: root.card.title
                    font: Theme.font.bodyEmphasis
                    color: Theme.palette.ink
                    wrapMode: Text.Wrap
                }
                SymbolImage {
                    Layout.alignment: Qt.AlignTop
                    Layout.leftMargin: 8
                    name: root.card.selected ? "checkmark.circle.fill" : "circle"
                    size: 15
                    color: root.card.selected ? Theme.current.accent : Theme.palette.inkTertiary
                    opacity: root.card.selected ? 1 : 0.6
                }
            }
            Text {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
                text: root.card.blurb
                font: Theme.font.caption
                color: Theme.palette.inkSecondary
                wrapMode: Text.Wrap
            }
            Text {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
                text: root.card.modelName
                font: Theme.font.metadata
                color: Theme.palette.inkTertiary
                elide: Text.ElideRight
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                visible: root.card.badgeKind !== "none"

                // A pill: a status dot and the text on a soft capsule.
                Rectangle {
                    visible: root.card.badgeKind === "pill"
                    implicitWidth: pillRow.implicitWidth + 16
                    implicitHeight: pillRow.implicitHeight + 2
                    radius: height / 2
                    color: root.card.badgeTone === "accent" ? Theme.current.accentSoft
                         : root.card.badgeTone === "warning" ? Theme.palette.signalSoft
                         : Qt.rgba(Theme.palette.success.r, Theme.palette.success.g, Theme.palette.success.b, 0.14)
                    Row {
                        id: pillRow
                        anchors.centerIn: parent
                        spacing: 2
                        StatusDot {
                            anchors.verticalCenter: parent.verticalCenter
                            color: root.tone(root.card.badgeTone)
                            pulsing: root.card.badgePulsing
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: root.card.badgeText
                            font: Theme.font.metadata
                            color: root.tone(root.card.badgeTone)
                        }
                    }
                }
                Text {
                    visible: root.card.badgeKind === "text"
                    text: root.card.badgeText
                    font: Theme.font.metadata
                    color: Theme.palette.inkTertiary
                }
                Item {
                    Layout.fillWidth: true
                }
            }
        }
    }
}
