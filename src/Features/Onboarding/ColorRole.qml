// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quenvo.DesignSystem

// The theme colour a step model names by its role ("accent", "success"…),
// so the models choose colours and the pages only draw them.
QtObject {
    property string role

    readonly property color value: {
        switch (role) {
        case "accent": return Theme.current.accent
        case "success": return Theme.palette.success
        case "danger": return Theme.palette.danger
        case "warning": return Theme.palette.warning
        case "signal": return Theme.palette.signal
        case "hairline": return Theme.palette.hairline
        case "inkTertiary": return Theme.palette.inkTertiary
        default: return Theme.palette.inkSecondary
        }
    }
}
