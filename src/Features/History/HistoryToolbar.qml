// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quenvo.DesignSystem
import Quenvo.Features.History

// The History page's toolbar: search, count, sort, export and clear all.
Rectangle {
    id: toolbar

    required property HistoryViewModel viewModel

    // The user picked an export format ("plainText", "markdown", "json").
    signal exportRequested(string format)
    signal clearAllRequested()

    implicitHeight: row.implicitHeight + 24
    color: Theme.material("thick", Theme.dark)

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        spacing: 12

        Rectangle {
            Layout.preferredWidth: 360
            Layout.maximumWidth: 360
            Layout.fillWidth: true
            implicitHeight: search.implicitHeight + 16
            radius: 8
            color: Theme.current.surfaceSunken
            border.color: Theme.palette.hairline
            border.width: 1
            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 12
                anchors.rightMargin: 12
                spacing: 8
                SymbolImage { name: "magnifyingglass"; size: 12; color: Theme.palette.inkTertiary }
                TextField {
                    id: search
                    Layout.fillWidth: true
                    background: null
                    padding: 0
                    placeholderText: qsTr("Search transcripts")
                    placeholderTextColor: Theme.palette.inkTertiary
                    font: Theme.font.body
                    color: Theme.palette.ink
                    text: toolbar.viewModel.searchQuery
                    onTextEdited: toolbar.viewModel.searchQuery = text
                    Accessible.name: qsTr("Search transcripts")
                }
                ToolButton {
                    visible: toolbar.viewModel.canClearSearch
                    padding: 0
                    background: null
                    contentItem: SymbolImage { name: "xmark.circle.fill"; size: 12; color: Theme.palette.inkTertiary }
                    Accessible.name: qsTr("Clear search")
                    onClicked: toolbar.viewModel.searchQuery = ""
                    Accessible.onPressAction: clicked()
                }
            }
        }

        Item { Layout.fillWidth: true; Layout.minimumWidth: 8 }

        Text {
            visible: toolbar.viewModel.countText !== ""
            text: toolbar.viewModel.countText
            font: Theme.font.metadata
            color: Theme.palette.inkTertiary
            Accessible.role: Accessible.StaticText
            Accessible.name: toolbar.viewModel.countAccessibleName
        }

        ToolButton {
            id: sortButton
            contentItem: ButtonLabel {
                text: qsTr("Sort")
                systemImage: "arrow.up.arrow.down"
                font: Theme.font.bodyEmphasis
                color: Theme.palette.ink
            }
            background: null
            ToolTip.visible: hovered
            ToolTip.text: qsTr("Change how dictations are sorted")
            Accessible.name: qsTr("Sort")
            onClicked: sortMenu.popup(sortButton, 0, sortButton.height)
            Accessible.onPressAction: clicked()
            Menu {
                id: sortMenu
                MenuItem { enabled: false; text: qsTr("Sort by") }
                MenuItem {
                    text: "Date"
                    checkable: true
                    checked: toolbar.viewModel.sortField === "date"
                    onTriggered: toolbar.viewModel.sortField = "date"
                }
                MenuItem {
                    text: "App"
                    checkable: true
                    checked: toolbar.viewModel.sortField === "app"
                    onTriggered: toolbar.viewModel.sortField = "app"
                }
                MenuItem {
                    text: "Duration"
                    checkable: true
                    checked: toolbar.viewModel.sortField === "duration"
                    onTriggered: toolbar.viewModel.sortField = "duration"
                }
                MenuSeparator {}
                MenuItem { enabled: false; text: qsTr("Order") }
                MenuItem {
                    text: toolbar.viewModel.descendingLabel
                    checkable: true
                    checked: toolbar.viewModel.sortDescending
                    onTriggered: toolbar.viewModel.sortDescending = true
                }
                MenuItem {
                    text: toolbar.viewModel.ascendingLabel
                    checkable: true
                    checked: !toolbar.viewModel.sortDescending
                    onTriggered: toolbar.viewModel.sortDescending = false
                }
            }
        }

        ToolButton {
            id: exportButton
            enabled: toolbar.viewModel.canExport
            opacity: enabled ? 1 : 0.4
            contentItem: ButtonLabel {
                text: qsTr("Export")
                systemImage: "square.and.arrow.up"
                font: Theme.font.bodyEmphasis
                color: Theme.palette.ink
            }
            background: null
            ToolTip.visible: hovered
            ToolTip.text: qsTr("Export the visible dictations to a file")
            Accessible.name: qsTr("Export")
            onClicked: exportMenu.popup(exportButton, 0, exportButton.height)
            Accessible.onPressAction: clicked()
            Menu {
                id: exportMenu
                MenuItem {
                    text: qsTranslate("Quenvo", "Plain Text")
                    onTriggered: toolbar.exportRequested("plainText")
                }
                MenuItem { text: "Markdown"; onTriggered: toolbar.exportRequested("markdown") }
                MenuItem { text: "JSON"; onTriggered: toolbar.exportRequested("json") }
            }
        }

        SecondaryButtonStyle {
            enabled: toolbar.viewModel.canClearAll
            opacity: enabled ? 1 : 0.4
            text: qsTr("Clear All")
            systemImage: "trash"
            font: Theme.font.callout
            ToolTip.visible: hovered
            ToolTip.text: qsTr("Delete every saved dictation")
            Accessible.name: qsTr("Clear all history")
            onClicked: toolbar.clearAllRequested()
            Accessible.onPressAction: clicked()
        }
    }
}
