// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Quenvo.DesignSystem
import Quenvo.Features.HUD

// "Preparing model…" with a highlight sweeping across its letters while the
// model loads; with reduced motion the text stands without it.
RowLayout {
    id: root

    required property bool reduceMotion
    // The highlight's left edge in multiples of the text's width.
    property real sweep: -1

    spacing: 8

    SymbolImage {
        name: "arrow.down.circle"
        size: 12
        font.weight: Font.DemiBold
        color: Theme.palette.inkTertiary
    }
    Text {
        id: label
        text: qsTr("Preparing model…")
        font: Theme.transcriptFont(text)
        color: Theme.palette.inkSecondary
        Accessible.ignored: true

        // A window half as wide as the text that shows the letters under it
        // in the signal colour, so the highlight lights only the letters.
        Item {
            id: band
            visible: !root.reduceMotion
            x: root.sweep * label.width
            width: label.width * 0.5
            height: label.height
            clip: true

            Text {
                x: -band.x
                text: label.text
                font: label.font
                color: Qt.alpha(Theme.palette.signal, 0.55)
            }
        }
    }
    Item { Layout.fillWidth: true }

    NumberAnimation on sweep {
        running: root.visible && !root.reduceMotion
        from: -1
        to: 2
        duration: 1400
        easing.type: Easing.InOutQuad
        loops: Animation.Infinite
    }
}
