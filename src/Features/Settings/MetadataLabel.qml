// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import Quenvo.DesignSystem

// A small label with a symbol, in the metadata style, with a tooltip.
Row {
    id: root

    property string text
    property string systemImage
    property string tooltip

    spacing: 4
    Accessible.role: Accessible.StaticText
    Accessible.name: text
    Accessible.description: tooltip

    SymbolImage {
        anchors.verticalCenter: parent.verticalCenter
        name: root.systemImage
        size: 10
        color: Theme.palette.inkTertiary
    }
    Text {
        id: label
        anchors.verticalCenter: parent.verticalCenter
        text: root.text
        font: Theme.font.metadata
        color: Theme.palette.inkTertiary
        Accessible.ignored: true

        HoverHandler { id: hover }
        ToolTip.text: root.tooltip
        ToolTip.visible: hover.hovered && root.tooltip !== ""
        ToolTip.delay: 600
    }
}
