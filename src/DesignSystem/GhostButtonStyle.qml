// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Templates as T
import Quenvo.DesignSystem

// A button in the ghost style: accent-ink text that shows a soft accent
// background only while pressed. No scale, shadow, animation or disabled look.
T.Button {
    id: control

    // Optional symbol before the text.
    property string systemImage

    readonly property var look: Theme.ghostButton(down)

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    horizontalPadding: look.horizontalPadding
    verticalPadding: look.verticalPadding
    font: Theme.font.bodyEmphasis

    contentItem: ButtonLabel {
        text: control.text
        systemImage: control.systemImage
        font: control.font
        color: Theme.current.accentInk
    }

    background: Rectangle {
        radius: control.look.radius
        color: Theme.current.accentSoft
        opacity: control.look.fillOpacity
    }
}
