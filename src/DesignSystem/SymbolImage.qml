// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quenvo.DesignSystem

// One symbol of the icon table, drawn as a glyph of the icon font. `size`
// is the design's symbol font size; the glyph is drawn a little larger so
// that it fills about the same box as a symbol of that size beside text.
Text {
    id: root

    // Symbol name, e.g. "mic.fill".
    property string name
    // Symbol font size in points.
    property real size: 13

    text: Symbols.glyph(name)
    font.family: Theme.symbolFamily
    font.pixelSize: Math.round(size * 1.15)
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    Accessible.ignored: true
    // An arrow along the line of text points the other way in a mirrored layout.
    transform: Scale {
        origin.x: root.width / 2
        xScale: root.LayoutMirroring.enabled && Symbols.pointsAlongLine(root.name) ? -1 : 1
    }
}
