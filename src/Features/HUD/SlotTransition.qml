// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quenvo.DesignSystem

// How a piece of the display comes in: from 96 % size and transparent to
// full, about its centre; at once with reduced motion. Give it the item
// as its target and run it when the item appears.
ParallelAnimation {
    id: root

    required property Item target

    NumberAnimation { target: root.target; property: "scale"; from: 0.96; to: 1; duration: Theme.motion.standard; easing.type: Easing.OutQuad }
    NumberAnimation { target: root.target; property: "opacity"; from: 0; to: 1; duration: Theme.motion.standard; easing.type: Easing.OutQuad }
}
