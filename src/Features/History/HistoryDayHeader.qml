// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Quenvo.DesignSystem

// The pinned title of one day of the list: the day and its number of items,
// on the page's background so that cards scroll beneath it.
Rectangle {
    id: header

    required property string title
    required property string countText
    // The day and its count, as a screen reader reads the header.
    required property string accessibleName
    // Space above the title that separates it from the previous day.
    property real gap: 0

    implicitHeight: row.implicitHeight + 16 + gap
    color: Qt.rgba(Theme.current.bg.r, Theme.current.bg.g, Theme.current.bg.b, 0.96)
    Accessible.role: Accessible.Heading
    Accessible.name: header.accessibleName

    RowLayout {
        id: row
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8
        spacing: 8
        Text {
            text: header.title
            font: Theme.font.headline
            color: Theme.palette.ink
        }
        Text {
            text: header.countText
            font: Theme.font.metadata
            color: Theme.palette.inkTertiary
        }
        Item { Layout.fillWidth: true }
    }
}
