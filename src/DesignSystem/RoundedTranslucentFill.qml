// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quenvo.DesignSystem

// A translucent material clipped to a rounded rectangle of `cornerRadius`,
// whatever its size; a radius of 0 fills the whole rectangle.
Rectangle {
    // See TranslucentFill.
    property string material: "hudWindow"
    property string blending: "behindWindow"
    property real cornerRadius: 0

    radius: Math.max(0, cornerRadius)
    color: Theme.material(material, Theme.dark)
}
