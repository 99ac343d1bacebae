// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quenvo.DesignSystem

// The capsule that names a permission's state.
Chip {
    id: root

    // The colour role the step model chose ("success", "danger", "inkSecondary").
    property string tintRole: "inkSecondary"
    property string accessibleName

    tint: tintColor.value

    readonly property ColorRole tintColor: ColorRole { role: root.tintRole }
    Accessible.role: Accessible.StaticText
    Accessible.name: accessibleName
}
