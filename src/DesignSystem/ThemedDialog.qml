// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import Quenvo.DesignSystem

// A modal dialog in the theme's colours and fonts, as the save dialog draws
// them: a raised rounded card, the title as a heading, and a dimmed window
// behind. Pages give it a message and a footer of buttons in the design
// system's styles.
Dialog {
    id: root

    anchors.centerIn: Overlay.overlay
    modal: true
    padding: 16
    topPadding: 10
    font: Theme.font.body

    // The style draws the header and footer on the window colour; they sit
    // on the card below instead.
    palette.window: "transparent"
    palette.windowText: Theme.palette.ink
    palette.base: Theme.current.surfaceSunken
    palette.text: Theme.palette.ink
    palette.button: Theme.current.surface
    palette.buttonText: Theme.palette.ink
    palette.highlight: Theme.current.accent
    palette.highlightedText: Theme.palette.onAccent

    background: Rectangle {
        radius: 12
        color: Theme.current.surfaceRaised
        border.width: 1
        border.color: Theme.palette.hairline
    }
    // A popup sits on the window's overlay, outside the page's mirroring, so
    // the header and footer follow the interface's direction themselves.
    header: Label {
        LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
        text: root.title
        visible: text !== ""
        font: Theme.font.headline
        color: Theme.palette.ink
        wrapMode: Text.Wrap
        leftPadding: 16
        rightPadding: 16
        topPadding: 14
        horizontalAlignment: Text.AlignLeft
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    // Standard buttons (`standardButtons: Dialog.Ok`) in the primary style.
    footer: DialogFooter {}

    Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, Theme.dark ? 0.45 : 0.25)
    }
}
