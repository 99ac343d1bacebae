// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quenvo.DesignSystem
import Quenvo.Features.Main

// The sections in their three groups, the selected one highlighted, and the
// status footer under them.
Rectangle {
    id: root

    required property MainWindowViewModel viewModel

    color: Theme.material("sidebar", Theme.dark)

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Flickable {
            id: list
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentHeight: rows.implicitHeight + 12
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Accessible.role: Accessible.List
            Accessible.name: qsTr("Sections")

            // Scrolls a row that took the focus into view.
            function ensureVisible(item) {
                const top = item.y + rows.y;
                const bottom = top + item.height;
                if (top < contentY)
                    contentY = top;
                else if (bottom > contentY + height)
                    contentY = bottom - height;
            }

            Column {
                id: rows
                y: 8
                width: list.width

                Repeater {
                    model: root.viewModel.sidebar
                    delegate: SidebarRow {
                        width: rows.width
                        onActivated: section => root.viewModel.sectionIndex = section
                        onFocusedIn: item => list.ensureVisible(item)
                    }
                }
            }
        }

        SidebarFooter {
            Layout.fillWidth: true
            viewModel: root.viewModel
        }
    }
}
