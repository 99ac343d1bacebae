// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quenvo.DesignSystem
import Quenvo.Features.History

// The history browser: toolbar, hairline, then the dictations by day under
// pinned day headers, or an empty state. Only the cards on screen exist.
ColumnLayout {
    id: content

    required property HistoryViewModel viewModel
    required property HistoryPageActions actions
    required property var coordinator

    spacing: 0

    HistoryToolbar {
        Layout.fillWidth: true
        viewModel: content.viewModel
        onExportRequested: (format) => {
            content.actions.prepareExport(format)
            const dialog = content.dialog("saveDialog", saveDialog)
            dialog.selectedFile = content.actions.proposedExportFile(format)
            dialog.open()
        }
        onClearAllRequested: content.dialog("confirmDialog", confirmDialog).open()
    }

    Divider1px {}

    // The stored history's trouble this run (a damaged file kept aside…).
    Text {
        objectName: "historyProblem"
        Layout.fillWidth: true
        Layout.leftMargin: 24
        Layout.rightMargin: 24
        Layout.topMargin: 12
        visible: text !== ""
        text: content.viewModel.problem
        font: Theme.font.callout
        color: Theme.palette.danger
        wrapMode: Text.Wrap
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    EmptyStateView {
        visible: content.viewModel.visibleCount === 0
        systemImage: content.viewModel.emptySymbol
        title: content.viewModel.emptyTitle
        message: content.viewModel.emptyMessage
    }

    ListView {
        id: list
        objectName: "historyList"
        visible: content.viewModel.visibleCount > 0
        Layout.fillWidth: true
        Layout.fillHeight: true
        clip: true
        topMargin: 20
        bottomMargin: 20
        leftMargin: 20
        rightMargin: 20
        spacing: 12
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOn }
        Accessible.role: Accessible.List
        Accessible.name: qsTr("Dictations")
        model: content.viewModel.visibleEntries
        Connections {
            target: content.viewModel.visibleEntries
            // A new search or sort is shown from its top, margin included.
            function onRestarted() {
                list.positionViewAtBeginning()
                list.contentY = list.originY - list.topMargin
            }
        }

        section.property: "dayKey"
        section.criteria: ViewSection.FullString
        section.labelPositioning: ViewSection.InlineLabels | ViewSection.CurrentLabelAtStart
        section.delegate: HistoryDayHeader {
            required property string section
            width: ListView.view.width - ListView.view.leftMargin - ListView.view.rightMargin
            readonly property var day: {
                content.viewModel.dayGroups.revision // read again after each search or load
                return content.viewModel.dayGroups.day(section)
            }
            title: day.header ?? ""
            countText: day.countText ?? ""
            accessibleName: day.accessibleName ?? ""
            // 12 more points above every day but the first: 24 between days.
            gap: day.first ? 0 : 12
        }

        delegate: HistoryCard {
            id: card
            required property string entryId
            required property string text
            width: ListView.view.width - ListView.view.leftMargin - ListView.view.rightMargin
            coordinator: content.coordinator
            onCopyRequested: content.actions.copy(card.text)
            onReinsertRequested: content.actions.reinsert(card.text)
            onDeleteRequested: content.viewModel.remove(card.entryId)
            // The card shows another entry: nothing done with the last one stays.
            onEntryIdChanged: card.release()
        }
    }

    // The dialogs are made the first time they are asked for, and kept:
    // most visits of the page open neither, and making them would delay
    // its first screen.
    property var dialogs: ({})
    function dialog(name, component) {
        if (!dialogs[name])
            dialogs[name] = component.createObject(content)
        return dialogs[name]
    }

    Component {
        id: saveDialog
        SaveFileDialog {
            title: qsTr("Export History")
            acceptLabel: qsTr("Export")
            onAccepted: content.actions.finishExport(selectedFile)
        }
    }

    Component {
        id: confirmDialog
        ThemedDialog {
            id: confirm
            anchors.centerIn: Overlay.overlay
            modal: true
            width: 440
            title: qsTr("Clear all history?")
            Label {
                width: confirm.availableWidth
                wrapMode: Text.Wrap
                text: content.viewModel.clearAllMessage
                font: Theme.font.body
            }
            footer: DialogFooter {
                PrimaryButtonStyle {
                    tint: Theme.palette.danger
                    text: qsTr("Clear All History")
                    DialogButtonBox.buttonRole: DialogButtonBox.DestructiveRole
                    Accessible.name: text
                    Accessible.onPressAction: clicked()
                    onClicked: {
                        confirm.close()
                        content.actions.clearAll()
                    }
                }
                SecondaryButtonStyle {
                    text: qsTr("Cancel")
                    DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
                    Accessible.name: text
                }
            }
        }
    }
}
