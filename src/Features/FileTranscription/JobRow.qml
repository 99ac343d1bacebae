// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import Quenvo.DesignSystem
import Quenvo.Features.FileTranscription

// One file of the queue: its status, its name, one line of progress or
// result, and a button to cancel, retry or remove it. A click selects it.
T.AbstractButton {
    id: root

    required property FileTranscriptionJob rowJob
    required property bool selected
    required property FileTranscriptionWorkspaceModel workspace

    function tint(role) {
        return role === "accent" || role === "accentInk" ? Theme.current[role] : Theme.palette[role]
    }

    JobRowViewModel {
        id: row
        job: root.rowJob
    }

    padding: 8
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    Accessible.role: Accessible.Button
    Accessible.name: row.accessibleName
    Accessible.selectable: true
    Accessible.selected: root.selected
    Accessible.onPressAction: clicked()
    onClicked: root.workspace.select(root.rowJob)

    background: Rectangle {
        radius: 11
        color: root.selected ? Theme.current.accentSoft : Theme.current.surface
        border.width: 1
        border.color: root.selected ? Qt.rgba(Theme.current.accent.r, Theme.current.accent.g, Theme.current.accent.b, 0.5)
                                    : Theme.palette.hairline
    }

    contentItem: RowLayout {
        spacing: 12

        Item {
            implicitWidth: 18
            implicitHeight: 18
            SymbolImage {
                anchors.centerIn: parent
                visible: !row.showsSpinner
                name: row.statusSymbol
                size: 14
                color: root.tint(row.statusTint)
            }
            Spinner {
                anchors.centerIn: parent
                visible: row.showsSpinner
                size: 13
                color: Theme.current.accent
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 3

            Text {
                Layout.fillWidth: true
                text: row.fileName
                font: Theme.font.bodyEmphasis
                color: Theme.palette.ink
                elide: Text.ElideMiddle
                maximumLineCount: 1
                Accessible.ignored: true
            }
            ProgressBar {
                Layout.fillWidth: true
                Layout.maximumWidth: 160
                visible: row.showsProgress
                value: row.progress
                Accessible.ignored: true
                Behavior on value {
                    enabled: !Theme.reduceMotion
                    NumberAnimation { duration: Theme.motion.standard; easing.type: Easing.OutQuad }
                }
                background: Rectangle {
                    implicitHeight: 4
                    radius: 2
                    color: Theme.palette.hairline
                }
                contentItem: Item {
                    implicitHeight: 4
                    Rectangle {
                        width: parent.width * row.progress
                        height: parent.height
                        radius: 2
                        color: Theme.current.accent
                    }
                }
            }
            RowLayout {
                Layout.fillWidth: true
                visible: row.subtitle !== ""
                spacing: 6
                Spinner {
                    visible: row.showsSpinner && !row.showsProgress
                    size: 10
                    color: Theme.current.accentInk
                }
                Text {
                    Layout.fillWidth: true
                    text: row.subtitle
                    font: Theme.font.metadata
                    color: root.tint(row.subtitleTint)
                    wrapMode: Text.Wrap
                    maximumLineCount: row.subtitleLines
                    elide: Text.ElideRight
                    Accessible.ignored: true
                }
            }
        }

        GhostButtonStyle {
            visible: row.showsRetry
            systemImage: "arrow.clockwise"
            ToolTip.visible: hovered
            ToolTip.delay: 600
            ToolTip.text: qsTr("Retry")
            Accessible.role: Accessible.Button
            Accessible.name: row.retryLabel
            Accessible.onPressAction: clicked()
            onClicked: root.workspace.retry(root.rowJob)
        }
        T.Button {
            id: removeButton
            implicitWidth: 20
            implicitHeight: 20
            ToolTip.visible: hovered
            ToolTip.delay: 600
            ToolTip.text: row.removeHelp
            Accessible.role: Accessible.Button
            Accessible.name: row.removeLabel
            Accessible.onPressAction: clicked()
            onClicked: root.workspace.remove(root.rowJob)
            contentItem: SymbolImage {
                name: row.removeSymbol
                size: row.showsCancel ? 13 : 10
                font.weight: row.showsCancel ? Font.Normal : Font.DemiBold
                color: Theme.palette.inkTertiary
            }
            background: null
        }
    }
}
