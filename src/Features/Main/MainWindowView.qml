// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quenvo.DesignSystem
import Quenvo.Features.Main

// The content of the main window: the sidebar of sections with the status
// footer, the selected section's page, and the coordinator's error banner
// laid over the page's top edge.
Item {
    id: root

    readonly property MainWindowViewModel viewModel: MainWindowViewModel {
        coordinator: AppContext.coordinator
        theme: Theme
    }
    readonly property PresenceGuard presence: PresenceGuard {
        settings: AppContext.settings
    }

    // A right-to-left interface language mirrors every page.
    LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true

    Rectangle {
        anchors.fill: parent
        color: Theme.current.bg
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        Sidebar {
            Layout.fillHeight: true
            Layout.preferredWidth: 232
            Layout.minimumWidth: 208
            Layout.maximumWidth: 300
            viewModel: root.viewModel
        }
        Rectangle {
            Layout.fillHeight: true
            Layout.preferredWidth: 1
            color: Theme.palette.hairline
        }
        Item {
            id: detail
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true

            Loader {
                id: page
                objectName: "page"
                anchors.fill: parent
                // A closed window keeps no page: it is built afresh when the window shows again.
                active: root.Window.visibility !== Window.Hidden
                source: SectionRouter.pageUrlFor(root.viewModel.section)
            }
            EmptyStateView {
                anchors.fill: parent
                visible: page.active && page.status !== Loader.Ready
                systemImage: "app.dashed"
                title: root.viewModel.windowTitle
                message: qsTr("This page is not available yet.")
            }
            BannerOverlay {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                viewModel: root.viewModel
            }
        }
    }

    PresenceWarning {
        anchors.centerIn: parent
        guard: root.presence
    }
}
