// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Quenvo.DesignSystem
import Quenvo.Features.History
import Quenvo.Features.Main

// The History page: the stored dictations, or a note that history is off.
Item {
    id: page

    property var coordinator: AppContext.coordinator
    property var settings: AppContext.settings

    Rectangle {
        anchors.fill: parent
        color: Theme.current.bg
    }

    // A new view model each time the page is shown; a test may hand in its own.
    property HistoryViewModel viewModel: HistoryViewModel {
        coordinator: page.coordinator
    }
    Component.onCompleted: viewModel.reload()

    HistoryPageActions {
        id: actions
        coordinator: page.coordinator
        viewModel: page.viewModel
    }

    HistoryContent {
        anchors.fill: parent
        visible: page.settings.historyEnabled
        viewModel: page.viewModel
        actions: actions
        coordinator: page.coordinator
    }

    ColumnLayout {
        anchors.centerIn: parent
        width: parent.width - 64
        visible: !page.settings.historyEnabled
        spacing: 16
        EmptyStateView {
            Layout.fillHeight: false
            systemImage: "lock.shield"
            title: qsTr("History is off")
            message: qsTr("Quenvo isn't saving your dictations. Everything stays on this computer — and right now nothing is being kept at all. Turn history on in Settings to review past dictations here.")
        }
        SecondaryButtonStyle {
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("Open Settings")
            systemImage: "gearshape"
            Accessible.name: text
            Accessible.description: qsTr("Opens the History & Privacy settings to turn history on")
            onClicked: actions.openSettings()
            Accessible.onPressAction: clicked()
        }
    }
}
