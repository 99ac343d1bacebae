// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quenvo.DesignSystem

// An application's icon, 30 points square; without an icon file (not
// installed, unknown identifier) the dashed placeholder tile. Decoration only.
Item {
    id: root

    // The icon file; empty for the placeholder.
    property url source

    implicitWidth: 30
    implicitHeight: 30
    Accessible.ignored: true

    Image {
        id: image
        anchors.fill: parent
        visible: status === Image.Ready
        source: root.source
        sourceSize.width: width * 2
        sourceSize.height: height * 2
        fillMode: Image.PreserveAspectFit
        asynchronous: true
        smooth: true
    }
    IconTile {
        anchors.fill: parent
        visible: image.status !== Image.Ready
        systemImage: "app.dashed"
        color: Theme.current.surfaceSunken
        symbolColor: Theme.palette.inkTertiary
    }
}
