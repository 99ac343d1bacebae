// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quenvo.DesignSystem
import Quenvo.Features.Main

// The content of the main window: the sections on the left, the selected
// section's page on the right, the coordinator's error banner over the page.
Item {
    id: root

    readonly property CoordinatorCommands commands: AppContext.commands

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

        ListView {
            id: sidebar
            objectName: "sidebar"
            Layout.preferredWidth: 232
            Layout.fillHeight: true
            model: SectionRouter.sections
            currentIndex: SectionRouter.sections.indexOf(root.commands.section)
            activeFocusOnTab: true
            keyNavigationEnabled: true
            Accessible.role: Accessible.List
            Accessible.name: qsTr("Sections")

            delegate: ItemDelegate {
                required property string modelData
                required property int index

                width: ListView.view.width
                text: SectionRouter.titleFor(modelData)
                highlighted: ListView.isCurrentItem
                Accessible.name: text
                Accessible.onPressAction: root.commands.section = modelData
                onClicked: root.commands.section = modelData
            }
        }

        Item {
            id: detail
            Layout.fillWidth: true
            Layout.fillHeight: true

            Loader {
                id: page
                objectName: "page"
                anchors.fill: parent
                source: SectionRouter.pageUrlFor(root.commands.section)
            }

            EmptyStateView {
                anchors.fill: parent
                visible: page.status !== Loader.Ready
                systemImage: "app.dashed"
                title: root.commands.sectionTitle
                message: qsTr("This page is not available yet.")
            }

            ErrorBanner {
                objectName: "banner"
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.margins: 16
                visible: message.length > 0
                message: root.commands.banner
                onDismiss: root.commands.dismissBanner()
            }
        }
    }
}
