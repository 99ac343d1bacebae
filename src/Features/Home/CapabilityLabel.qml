// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quenvo.DesignSystem

// One capability of the hero: a small symbol and its label, read once by a
// screen reader.
Row {
    id: root

    property string systemImage
    // Shown as given; callers pass translated texts.
    property string text

    spacing: 4
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    SymbolImage {
        anchors.verticalCenter: parent.verticalCenter
        name: root.systemImage
        size: 10
        font.weight: Font.DemiBold
        color: Theme.palette.inkSecondary
    }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: root.text
        font: Theme.font.caption
        color: Theme.palette.inkSecondary
        Accessible.ignored: true
    }
}
