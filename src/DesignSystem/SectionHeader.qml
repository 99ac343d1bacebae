// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Quenvo.DesignSystem

// The heading of a page or section: a title and an optional subtitle under
// it, at the leading edge of the full width. A screen reader hears the title
// as a heading and the subtitle as the text under it.
ColumnLayout {
    id: root

    // Title; a key of the string table.
    property string title
    // Optional subtitle; a key of the string table.
    property string subtitle

    spacing: 2
    Layout.fillWidth: true

    Text {
        Layout.fillWidth: true
        text: qsTranslate("Quenvo", root.title)
        font: Theme.font.section
        color: Theme.palette.ink
        wrapMode: Text.Wrap
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    Text {
        Layout.fillWidth: true
        visible: root.subtitle !== ""
        text: qsTranslate("Quenvo", root.subtitle)
        font: Theme.font.callout
        color: Theme.palette.inkSecondary
        wrapMode: Text.Wrap
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
