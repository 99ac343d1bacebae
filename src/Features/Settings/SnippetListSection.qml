// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Quenvo.DesignSystem
import Quenvo.Features.Settings

// The snippets: the heading with the count, then a card with one row per
// snippet, or the empty row.
ColumnLayout {
    id: root

    required property VocabularySnippetsViewModel viewModel

    spacing: 8

    RowLayout {
        Layout.fillWidth: true
        spacing: 0

        SectionHeader {
            title: qsTr("Snippets")
            subtitle: qsTr("Say a short trigger to expand it into longer text.")
        }
        Item {
            Layout.minimumWidth: 12
        }
        Chip {
            Layout.alignment: Qt.AlignTop
            visible: !root.viewModel.snippetsEmpty
            text: root.viewModel.snippetsCount
            Accessible.role: Accessible.StaticText
            Accessible.name: root.viewModel.snippetsCountAccessibleName
        }
    }

    Surface {
        Layout.fillWidth: true
        padding: 16
        radius: 14
        elevation: 1

        ColumnLayout {
            width: parent.width
            spacing: 0

            EmptyListRow {
                Layout.fillWidth: true
                visible: root.viewModel.snippetsEmpty
                systemImage: "text.append"
                title: qsTr("No snippets yet")
                message: qsTr("For example, trigger “my address” above could expand to your full mailing address.")
            }

            Repeater {
                model: root.viewModel.snippets
                SnippetRowView {
                    Layout.fillWidth: true
                }
            }
        }
    }
}
