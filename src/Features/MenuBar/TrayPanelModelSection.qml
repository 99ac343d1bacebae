// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quenvo.DesignSystem
import Quenvo.Features.MenuBar

// The speech model's segments with its description, then the language and
// latency choices.
ColumnLayout {
    id: root

    required property TrayPanelViewModel viewModel

    spacing: 12

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 8
        Accessible.role: Accessible.Grouping
        Accessible.name: qsTr("Speech model")

        ModelSegments {
            Layout.fillWidth: true
            names: root.viewModel.modelNames
            currentIndex: root.viewModel.modelIndex
            toolTip: qsTr("Choose the active speech model")
            onActivated: index => root.viewModel.selectModel(index)
        }
        Text {
            Layout.fillWidth: true
            text: root.viewModel.modelBlurb
            font: Theme.font.caption
            color: Theme.palette.inkTertiary
            maximumLineCount: 1
            elide: Text.ElideRight
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Math.floor(Theme.font.caption.pixelSize * 0.85)
        }
    }

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 8

        PanelControlRow {
            Layout.fillWidth: true
            icon: "globe"
            label: qsTr("Language")
            labelColor: root.viewModel.languageLabelColor
            iconColor: root.viewModel.languageIconColor
            control: PickerMenu {
                objectName: "language"
                enabled: root.viewModel.multilingual
                opacity: enabled ? 1 : 0.45
                model: root.viewModel.languageNames
                currentIndex: root.viewModel.languageIndex
                fitsWidestChoice: true
                Accessible.name: qsTr("Language")
                ToolTip.visible: hovered
                ToolTip.delay: 600
                ToolTip.text: root.viewModel.languageToolTip
                onActivated: index => root.viewModel.selectLanguage(index)
            }
        }
        PanelControlRow {
            Layout.fillWidth: true
            icon: "gauge.with.dots.needle.50percent"
            label: qsTr("Latency")
            labelColor: Theme.palette.ink
            iconColor: Theme.palette.inkSecondary
            control: PickerMenu {
                objectName: "latency"
                model: root.viewModel.latencyNames
                currentIndex: root.viewModel.latencyIndex
                fitsWidestChoice: true
                Accessible.name: qsTr("Latency")
                ToolTip.visible: hovered
                ToolTip.delay: 600
                ToolTip.text: qsTr("Trade-off between speed and accuracy")
                onActivated: index => root.viewModel.selectLatency(index)
            }
        }
    }
}
