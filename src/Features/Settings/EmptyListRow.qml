// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Quenvo.DesignSystem

// The placeholder of an empty list: a symbol, a title and a wrapping
// message, read as one element.
RowLayout {
    id: root

    property string systemImage
    property string title
    property string message

    spacing: 12
    Accessible.role: Accessible.StaticText
    Accessible.name: title + ". " + message

    SymbolImage {
        name: root.systemImage
        size: 20
        font.weight: Font.Light
        color: Theme.palette.inkTertiary
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 2

        Text {
            Layout.fillWidth: true
            text: root.title
            font: Theme.font.bodyEmphasis
            color: Theme.palette.inkSecondary
            wrapMode: Text.Wrap
            Accessible.ignored: true
        }
        Text {
            Layout.fillWidth: true
            text: root.message
            font: Theme.font.caption
            color: Theme.palette.inkTertiary
            wrapMode: Text.Wrap
            Accessible.ignored: true
        }
    }
}
