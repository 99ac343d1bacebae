// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quenvo.DesignSystem
import Quenvo.Features.Settings

// The custom vocabulary: the heading with the count and the Import / Export
// menu, then a card with the column headings and one row per term, or the
// empty row.
ColumnLayout {
    id: root

    required property VocabularySnippetsViewModel viewModel

    signal importRequested()
    signal exportRequested()

    spacing: 8

    RowLayout {
        Layout.fillWidth: true
        spacing: 0

        SectionHeader {
            Layout.alignment: Qt.AlignTop
            title: qsTr("Custom Vocabulary")
            subtitle: qsTr("Names and terms Quenvo should always get right.")
        }
        Item {
            Layout.minimumWidth: 12
        }
        Chip {
            Layout.alignment: Qt.AlignTop
            Layout.rightMargin: 8
            visible: !root.viewModel.vocabularyEmpty
            text: root.viewModel.vocabularyCount
            Accessible.role: Accessible.StaticText
            Accessible.name: root.viewModel.vocabularyCountAccessibleName
        }
        ToolButton {
            id: menuButton
            Layout.alignment: Qt.AlignTop
            contentItem: ButtonLabel {
                text: qsTr("Import / Export")
                systemImage: "arrow.up.arrow.down"
                font: Theme.font.bodyEmphasis
                color: Theme.current.accentInk
            }
            background: null
            Accessible.name: qsTr("Import or export vocabulary")
            Accessible.onPressAction: clicked()
            onClicked: fileMenu.popup(menuButton, 0, menuButton.height)

            Menu {
                id: fileMenu
                MenuItem {
                    text: qsTr("Import from .txt…")
                    Accessible.name: text
                    onTriggered: root.importRequested()
                }
                MenuItem {
                    text: qsTr("Export to .txt…")
                    enabled: root.viewModel.canExport
                    Accessible.name: text
                    onTriggered: root.exportRequested()
                }
            }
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
                visible: root.viewModel.vocabularyEmpty
                systemImage: "character.book.closed"
                title: qsTr("No custom terms yet")
                message: qsTr("Add a word above, or import a plain-text list (one per line; use “spoken = written” for replacements).")
            }

            RowLayout {
                Layout.fillWidth: true
                Layout.bottomMargin: 6
                visible: !root.viewModel.vocabularyEmpty
                spacing: 12
                Accessible.ignored: true

                ColumnHeading {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    text: qsTr("TERM")
                }
                ColumnHeading {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    text: qsTr("REPLACEMENT (OPTIONAL)")
                }
                ColumnHeading {
                    Layout.preferredWidth: 36
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTr("ON")
                }
                Item {
                    Layout.preferredWidth: 22
                }
            }
            Divider1px {
                visible: !root.viewModel.vocabularyEmpty
            }

            Repeater {
                model: root.viewModel.terms
                VocabularyTermRowView {
                    Layout.fillWidth: true
                }
            }
        }
    }

    component ColumnHeading: Text {
        font.family: Theme.textFamily
        font.pixelSize: 10
        font.weight: Font.DemiBold
        font.letterSpacing: 0.6
        color: Theme.palette.inkTertiary
        elide: Text.ElideRight
        Accessible.ignored: true
    }
}
