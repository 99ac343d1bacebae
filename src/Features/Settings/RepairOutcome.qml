// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Quenvo.DesignSystem

// What came of a model repair, under the control that started it; a screen
// reader is told as soon as it changes. Hidden until a repair starts.
Text {
    Layout.fillWidth: true
    visible: text !== ""
    font: Theme.font.caption
    color: Theme.palette.inkSecondary
    wrapMode: Text.Wrap
    horizontalAlignment: Text.AlignLeft
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
