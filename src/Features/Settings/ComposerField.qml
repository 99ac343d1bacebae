// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quenvo.DesignSystem

// One single-line field of the composer: borderless on the sunken fill,
// outlined in the accent while it has the focus. Its text is the model's:
// typing emits `edited`, Return emits `returnPressed`.
TextField {
    id: field

    // The stronger text style (the first field of a mode).
    property bool emphasis: false

    signal edited(string text)

    Layout.fillWidth: true
    leftPadding: 12
    rightPadding: 12
    topPadding: 8
    bottomPadding: 8
    font: emphasis ? Theme.font.bodyEmphasis : Theme.font.body
    color: emphasis ? Theme.palette.ink : Theme.palette.inkSecondary
    placeholderTextColor: Theme.palette.inkTertiary
    selectByMouse: true
    Accessible.name: placeholderText
    onTextEdited: edited(text)

    background: Rectangle {
        radius: 8
        color: Theme.current.surfaceSunken
        border.width: field.activeFocus ? 1.5 : 1
        border.color: field.activeFocus ? Qt.rgba(Theme.current.accent.r, Theme.current.accent.g,
                                                  Theme.current.accent.b, 0.8)
                                        : Theme.palette.hairline
    }
}
