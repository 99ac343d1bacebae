// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quenvo.DesignSystem

// A translucent material behind content, filling its parent: the fill that
// stands in for the desktop's vibrant window materials. `blending` and
// `emphasized` are kept for the callers' sake; without a compositor blur the
// material is a tinted fill either way.
Rectangle {
    // "menu", "popover", "hudWindow", "sidebar", "regular", "thin" or "thick".
    property string material: "regular"
    // "behindWindow" or "withinWindow".
    property string blending: "withinWindow"
    property bool emphasized: false

    color: Theme.material(material, Theme.dark)
}
