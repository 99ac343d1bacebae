// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quenvo.DesignSystem

// A flat rounded tile with a symbol on it: the accent's soft fill and the
// accent symbol by default. Decoration only.
Rectangle {
    id: root

    property string systemImage
    property real tileSize: 30
    property real symbolSize: 14
    property color symbolColor: Theme.current.accent

    implicitWidth: tileSize
    implicitHeight: tileSize
    radius: 8
    color: Theme.current.accentSoft
    Accessible.ignored: true

    SymbolImage {
        anchors.centerIn: parent
        name: root.systemImage
        size: root.symbolSize
        color: root.symbolColor
    }
}
