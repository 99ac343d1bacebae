// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Quenvo.DesignSystem
import Quenvo.Features.Main

// The status under the sidebar: a dot and one line on what dictation is
// doing, then the maker's credit.
Rectangle {
    id: root

    required property MainWindowViewModel viewModel

    implicitHeight: column.implicitHeight + 16
    color: Theme.material("thin", Theme.dark)

    Rectangle {
        width: parent.width
        height: 1
        color: Theme.palette.hairlineSoft
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.topMargin: 8
        anchors.bottomMargin: 8
        spacing: 4

        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            Accessible.role: Accessible.StaticText
            Accessible.name: root.viewModel.statusText

            StatusDot {
                color: root.viewModel.statusColor
                pulsing: root.viewModel.statusPulsing
            }
            Text {
                objectName: "status"
                Layout.fillWidth: true
                text: root.viewModel.statusText
                font: Theme.font.caption
                color: Theme.palette.inkSecondary
                elide: Text.ElideRight
                Accessible.ignored: true
            }
        }
        MadeInOrveskCredit {
            emphasis: "tertiary"
        }
    }
}
