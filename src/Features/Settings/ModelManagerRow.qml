// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quenvo.DesignSystem
import Quenvo.Features.Settings

// One model of the model manager: its icon, name and what really runs, its
// size and the on-device label, the speed and accuracy bars (dictation) or
// the whole-file caption, the status chip, the progress while it downloads,
// and the buttons that fit its state.
// A positioner, not a layout: each part takes the height its text needs at
// the row's final width. As a layout, the row kept the heights its wrapped
// texts had while it was still narrow and let its buttons run into the row
// below.
Column {
    id: root

    required property ModelManagerRowModel row

    objectName: "modelManagerRow"
    spacing: 8
    Layout.fillWidth: true
    Layout.topMargin: 2
    Layout.bottomMargin: 2
    Accessible.role: Accessible.Grouping
    Accessible.name: row.accessibleName

    function tone(name) {
        return name === "accent" ? Theme.current.accent : Theme.palette[name]
    }

    RowLayout {
        width: parent.width
        spacing: 12

        IconTile {
            Layout.alignment: Qt.AlignTop
            systemImage: root.row.symbol
            tileSize: 34
            radius: 8
            symbolSize: 16
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            spacing: 4

            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                Text {
                    text: root.row.title
                    font: Theme.font.body
                    color: Theme.palette.ink
                    Accessible.ignored: true
                }
                Text {
                    Layout.fillWidth: true
                    text: root.row.modelName
                    font: Theme.font.metadata
                    color: Theme.palette.inkTertiary
                    elide: Text.ElideRight
                    Accessible.ignored: true
                }
            }
            Flow {
                Layout.fillWidth: true
                spacing: 8
                MetadataLabel {
                    text: root.row.sizeText
                    systemImage: "internaldrive"
                    tooltip: root.row.sizeTooltip
                }
                MetadataLabel {
                    text: qsTr("On-device")
                    systemImage: "wifi.slash"
                    tooltip: qsTr("Runs fully offline — audio never leaves this computer.")
                }
            }
            RowLayout {
                Layout.topMargin: 1
                visible: root.row.showsRatings
                spacing: 16
                Accessible.ignored: true
                Repeater {
                    model: [{ label: qsTr("Speed"), value: root.row.speedRating, tint: Theme.current.accent },
                            { label: qsTr("Accuracy"), value: root.row.accuracyRating, tint: Theme.palette.success }]
                    RowLayout {
                        required property var modelData
                        spacing: 8
                        Text {
                            text: parent.modelData.label
                            font: Theme.font.caption
                            color: Theme.palette.inkTertiary
                        }
                        SpeedAccuracyBar {
                            value: parent.modelData.value
                            tint: parent.modelData.tint
                        }
                    }
                }
            }
            Text {
                Layout.fillWidth: true
                Layout.topMargin: 1
                visible: !root.row.showsRatings
                text: qsTr("Whole-file model with word-level timings for speaker labels.")
                font: Theme.font.caption
                color: Theme.palette.inkTertiary
                wrapMode: Text.Wrap
                Accessible.ignored: true
            }
            Text {
                Layout.fillWidth: true
                text: root.row.sourceText
                font: Theme.font.caption
                color: root.row.available ? Theme.palette.inkSecondary : Theme.palette.warning
                wrapMode: Text.Wrap
            }
        }
        Item {
            Layout.minimumWidth: 12
            Layout.preferredWidth: 12
        }
        Chip {
            Layout.alignment: Qt.AlignTop
            visible: root.row.chipVisible
            text: root.row.chipText
            systemImage: root.row.chipSymbol
            tint: root.tone(root.row.chipTone)
        }
        RowLayout {
            Layout.alignment: Qt.AlignTop
            visible: root.row.compilingVisible
            spacing: 4
            BusyIndicator {
                implicitWidth: 14
                implicitHeight: 14
                running: visible
            }
            Text {
                text: qsTr("Compiling")
                font: Theme.font.captionEmphasis
                color: Theme.palette.inkSecondary
            }
        }
    }

    ColumnLayout {
        width: parent.width
        visible: root.row.progressVisible
        spacing: 2

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 6
            radius: 3
            color: Theme.current.surfaceSunken
            Accessible.role: Accessible.ProgressBar
            Accessible.name: root.row.progressCaption

            Rectangle {
                width: parent.width * root.row.status.fraction
                height: parent.height
                radius: parent.radius
                color: Theme.current.accent
                Behavior on width {
                    enabled: !Theme.reduceMotion
                    NumberAnimation { duration: 240; easing.type: Easing.OutCubic }
                }
            }
        }
        Text {
            text: root.row.progressCaption
            font: Theme.font.metadata
            color: Theme.palette.inkTertiary
        }
    }

    RowLayout {
        width: parent.width
        spacing: 8

        Item {
            Layout.fillWidth: true
        }
        RowButton {
            visible: root.row.downloadVisible
            enabled: root.row.downloadEnabled
            text: qsTr("Download")
            systemImage: enabled ? "arrow.down.to.line" : ""
            onClicked: root.row.status.download()
        }
        RowButton {
            visible: root.row.retryVisible
            text: qsTr("Retry")
            systemImage: "arrow.clockwise"
            tooltip: root.row.status.failureMessage
            onClicked: root.row.status.download()
        }
        GhostRowButton {
            visible: root.row.revealVisible
            text: qsTr("Show in File Manager")
            systemImage: "folder"
            tooltip: qsTr("Reveal the downloaded model files in the file manager.")
            onClicked: root.row.status.reveal()
        }
        GhostRowButton {
            visible: root.row.repairVisible
            enabled: root.row.status.canRepair
            text: qsTr("Repair")
            systemImage: "wrench.and.screwdriver"
            tooltip: qsTr("Re-verify and re-download any missing model files.")
            onClicked: root.row.status.repair()
        }
        RowButton {
            visible: root.row.deleteVisible
            enabled: root.row.status.canDelete
            text: qsTr("Delete")
            systemImage: "trash"
            tooltip: root.row.deleteTooltip
            onClicked: root.row.status.remove()
        }
    }
    RepairOutcome {
        width: parent.width
        horizontalAlignment: Text.AlignRight
        text: root.row.status.repairText
    }

    // A secondary-style button named after its row, dimmed while disabled.
    component RowButton: SecondaryButtonStyle {
        property string tooltip
        opacity: enabled ? 1 : 0.5
        Accessible.name: root.row.actionName(text)
        Accessible.description: tooltip
        Accessible.onPressAction: if (enabled) clicked()
        ToolTip.text: tooltip
        ToolTip.visible: hovered && tooltip !== ""
        ToolTip.delay: 600
    }

    component GhostRowButton: GhostButtonStyle {
        property string tooltip
        opacity: enabled ? 1 : 0.5
        Accessible.name: root.row.actionName(text)
        Accessible.description: tooltip
        Accessible.onPressAction: if (enabled) clicked()
        ToolTip.text: tooltip
        ToolTip.visible: hovered && tooltip !== ""
        ToolTip.delay: 600
    }
}
