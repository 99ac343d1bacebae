// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quenvo.DesignSystem

// The separator between two capabilities; silent for screen readers.
Text {
    text: "·"
    font: Theme.font.caption
    color: Theme.palette.inkTertiary
    opacity: 0.6
    Accessible.ignored: true
}
