// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Quenvo.DesignSystem

// One figure with its caption, optionally boxed. The figure is shown as
// passed, on one line: a long one first shrinks (to 60 % of its size) and
// only then is truncated. `alignment` is Qt.AlignLeft, Qt.AlignHCenter or
// Qt.AlignRight; anything else counts as leading.
Item {
    id: root

    // The figure, verbatim.
    property string value
    // The caption; a key of the string table.
    property string label
    // Optional symbol before the figure.
    property string systemImage
    property color tint: Theme.current.accent
    property bool boxed: false
    property int alignment: Qt.AlignLeft

    readonly property int horizontalAlignment: alignment === Qt.AlignHCenter || alignment === Qt.AlignRight
                                               ? alignment : Qt.AlignLeft
    readonly property real horizontalPadding: boxed ? 12 : 8
    readonly property real verticalPadding: boxed ? 12 : 0
    readonly property real valueRoom: column.width - (icon.visible ? icon.implicitWidth + figureRow.spacing : 0)

    // From the figure at full size, so that shrinking it never feeds back into the card's width.
    implicitWidth: Math.max(captionMetrics.advanceWidth,
                            fullSize.advanceWidth + (icon.visible ? icon.implicitWidth + figureRow.spacing : 0))
                   + 2 * horizontalPadding
    implicitHeight: column.implicitHeight + 2 * verticalPadding
    Layout.fillWidth: true

    Rectangle {
        anchors.fill: parent
        visible: root.boxed
        radius: 11
        color: Theme.current.surface
        border.width: 1
        border.color: Theme.palette.hairline
    }

    TextMetrics {
        id: fullSize
        text: root.value
        font.family: Theme.textFamily
        font.pixelSize: 26
        font.weight: Font.DemiBold
    }

    TextMetrics {
        id: captionMetrics
        text: caption.text
        font: caption.font
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.leftMargin: root.horizontalPadding
        anchors.rightMargin: root.horizontalPadding
        anchors.topMargin: root.verticalPadding
        anchors.bottomMargin: root.verticalPadding
        spacing: 4

        RowLayout {
            id: figureRow
            // Hug the symbol and figure, so the alignment places them together.
            Layout.fillWidth: false
            Layout.alignment: root.horizontalAlignment | Qt.AlignVCenter
            Layout.maximumWidth: column.width
            spacing: 4

            SymbolImage {
                id: icon
                visible: root.systemImage !== ""
                name: root.systemImage
                size: 11
                color: root.tint
                opacity: 0.85
            }
            Text {
                objectName: "value"
                Layout.maximumWidth: Math.max(0, root.valueRoom)
                text: root.value
                textFormat: Text.PlainText
                font.family: Theme.textFamily
                font.weight: Font.DemiBold
                font.pixelSize: Theme.statValueSize(fullSize.advanceWidth, root.valueRoom)
                color: root.tint
                maximumLineCount: 1
                elide: Text.ElideRight
            }
        }
        Text {
            id: caption
            Layout.alignment: root.horizontalAlignment
            text: qsTranslate("Quenvo", root.label)
            font: Theme.font.caption
            color: Theme.palette.inkTertiary
        }
    }
}
