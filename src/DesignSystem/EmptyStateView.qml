// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Quenvo.DesignSystem

// The centred placeholder of a page with nothing to show: a large symbol, a
// title and an optional message that wraps within 320 points.
Item {
    id: root

    property string systemImage
    // Title; a key of the string table.
    property string title
    // Optional message; a key of the string table.
    property string message

    implicitWidth: column.implicitWidth + 64
    implicitHeight: column.implicitHeight + 64
    Layout.fillWidth: true
    Layout.fillHeight: true

    ColumnLayout {
        id: column
        anchors.centerIn: parent
        width: Math.min(implicitWidth, root.width - 64)
        spacing: 12

        SymbolImage {
            Layout.alignment: Qt.AlignHCenter
            name: root.systemImage
            size: 34
            color: Theme.palette.inkTertiary
        }
        // The texts take the column's width (never more), so that they wrap
        // inside the page's margins however narrow the window.
        Text {
            Layout.fillWidth: true
            text: qsTranslate("Quenvo", root.title)
            font: Theme.font.headline
            color: Theme.palette.inkSecondary
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Text {
            Layout.fillWidth: true
            Layout.maximumWidth: 320
            Layout.alignment: Qt.AlignHCenter
            visible: root.message !== ""
            text: qsTranslate("Quenvo", root.message)
            font: Theme.font.callout
            color: Theme.palette.inkTertiary
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
}
