// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Templates as T
import Quenvo.DesignSystem

// A plain button that is only a symbol; its accessible name says what it does.
T.AbstractButton {
    id: control

    property string systemImage
    property color color: Theme.palette.inkSecondary

    implicitWidth: 24
    implicitHeight: 24
    opacity: down ? 0.6 : 1
    Accessible.role: Accessible.Button
    Accessible.onPressAction: control.clicked()

    contentItem: SymbolImage {
        name: control.systemImage
        size: 13
        color: control.color
    }
    background: null
}
