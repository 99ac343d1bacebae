// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quenvo.DesignSystem
import Quenvo.Features.Main
import Quenvo.Features.MenuBar

// The tray panel's content: header with the status line, the dictation
// controls, the model choices and the quick links, 320 points wide.
Item {
    id: root

    readonly property TrayPanelViewModel viewModel: TrayPanelViewModel {
        coordinator: AppContext.coordinator
        commands: AppContext.commands
        settings: AppContext.settings
        theme: Theme
    }

    implicitWidth: 320
    implicitHeight: column.implicitHeight
    width: 320
    height: implicitHeight
    LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true

    TranslucentFill {
        anchors.fill: parent
        material: "menu"
        blending: "behindWindow"
    }
    // The panel's edge against whatever lies behind it.
    Rectangle {
        anchors.fill: parent
        z: 1
        color: "transparent"
        border.width: 1
        border.color: Theme.palette.hairline
    }

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 0

        TrayPanelHeader {
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.topMargin: 16
            Layout.bottomMargin: 12
            viewModel: root.viewModel
        }
        Divider1px {}
        TrayPanelControls {
            Layout.fillWidth: true
            Layout.margins: 16
            Layout.topMargin: 12
            Layout.bottomMargin: 12
            viewModel: root.viewModel
        }
        Divider1px {}
        TrayPanelModelSection {
            Layout.fillWidth: true
            Layout.margins: 16
            Layout.topMargin: 12
            Layout.bottomMargin: 12
            viewModel: root.viewModel
        }
        Divider1px {}
        TrayQuickLinks {
            Layout.fillWidth: true
            Layout.margins: 8
            links: root.viewModel.quickLinks
        }
    }

    FocusRing {}
}
