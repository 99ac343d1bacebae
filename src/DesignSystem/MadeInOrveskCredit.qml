// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quenvo.DesignSystem

// The maker's one-line credit followed by a small flag. Screen readers hear
// the sentence alone.
Row {
    id: root

    // "tertiary" or "secondary": which ink the sentence uses.
    property string emphasis: "tertiary"

    spacing: 4
    Accessible.role: Accessible.StaticText
    Accessible.name: qsTranslate("Quenvo", "Made with love in Orvesk")

    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: qsTranslate("Quenvo", "Made with love in Orvesk")
        font: Theme.font.caption
        color: root.emphasis === "secondary" ? Theme.palette.inkSecondary : Theme.palette.inkTertiary
        Accessible.ignored: true
    }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: "\u{1F1EA}\u{1F1FA}"
        font: Theme.font.caption
        Accessible.ignored: true
    }
}
