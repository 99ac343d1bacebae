// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quenvo.DesignSystem
import Quenvo.Features.MenuBar

// Start/Stop Dictation and Pause/Resume Quenvo.
ColumnLayout {
    id: root

    required property TrayPanelViewModel viewModel

    spacing: 8

    PrimaryButtonStyle {
        id: startStop
        objectName: "startStop"
        Layout.fillWidth: true
        large: true
        tint: root.viewModel.startStopTint
        enabled: root.viewModel.startStopEnabled
        text: root.viewModel.startStopTitle
        Accessible.name: root.viewModel.startStopAccessibleName
        ToolTip.visible: hovered
        ToolTip.delay: 600
        ToolTip.text: root.viewModel.startStopToolTip
        Accessible.onPressAction: clicked()
        onClicked: root.viewModel.toggleDictation()

        contentItem: RowLayout {
            spacing: 8
            SymbolImage {
                name: root.viewModel.startStopSymbol
                size: 12
                font.weight: Font.DemiBold
                color: Theme.palette.onAccent
            }
            Text {
                text: startStop.text
                font: Theme.font.bodyEmphasis
                color: Theme.palette.onAccent
                Accessible.ignored: true
            }
            Item { Layout.fillWidth: true }
            Text {
                text: root.viewModel.shortcutHint
                font: Theme.font.metadata
                color: Theme.palette.onAccent
                opacity: 0.85
                Accessible.ignored: true
            }
        }
    }

    SecondaryButtonStyle {
        id: pause
        objectName: "pause"
        Layout.fillWidth: true
        enabled: root.viewModel.pauseEnabled
        text: root.viewModel.pauseTitle
        Accessible.name: root.viewModel.pauseTitle
        ToolTip.visible: hovered
        ToolTip.delay: 600
        ToolTip.text: root.viewModel.pauseToolTip
        Accessible.onPressAction: clicked()
        onClicked: root.viewModel.togglePause()

        contentItem: RowLayout {
            spacing: 8
            opacity: pause.enabled ? 1 : 0.45
            SymbolImage {
                name: root.viewModel.pauseSymbol
                size: 11
                font.weight: Font.DemiBold
                color: Theme.palette.ink
            }
            Text {
                text: pause.text
                font: pause.font
                color: Theme.palette.ink
                Accessible.ignored: true
            }
            Item { Layout.fillWidth: true }
        }
    }
}
