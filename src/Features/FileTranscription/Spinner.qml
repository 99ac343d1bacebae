// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quenvo.DesignSystem

// A small turning symbol for work in progress; still with reduced motion.
SymbolImage {
    id: root

    name: "arrow.triangle.2.circlepath"

    RotationAnimator on rotation {
        from: 0
        to: 360
        duration: 1200
        loops: Animation.Infinite
        running: root.visible && !Theme.reduceMotion
    }
}
