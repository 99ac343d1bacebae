// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quenvo.DesignSystem

// A row of short capsules rating `value` (0…1): the leading ones filled in
// the tint. Read out as "3 out of 5".
Row {
    id: root

    property real value: 0
    property int segments: 5
    property color tint: Theme.current.accent

    readonly property int filled: Theme.filledSegments(value, segments)

    spacing: 3
    Accessible.role: Accessible.Indicator
    Accessible.name: qsTranslate("Quenvo", "%1 out of %2").arg(filled).arg(Math.max(0, segments))

    Repeater {
        model: Math.max(0, root.segments)

        Rectangle {
            required property int index
            width: 14
            height: 4
            radius: 2
            color: index < root.filled ? root.tint
                                       : Qt.rgba(Theme.palette.inkTertiary.r, Theme.palette.inkTertiary.g,
                                                 Theme.palette.inkTertiary.b, 0.22)
            Accessible.ignored: true
        }
    }
}
