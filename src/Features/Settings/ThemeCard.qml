// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import Quenvo.DesignSystem

// The preview tile of one accent theme: a small mock window in the theme's
// own colours, and its name underneath with a check when it is the chosen one.
T.AbstractButton {
    id: root

    // The theme's raw value ("violet"…).
    property string theme
    // Its display name, shown verbatim.
    property string name
    property bool isSelected: false

    readonly property var spec: Theme.spec(theme, Theme.dark)

    implicitWidth: 116
    implicitHeight: column.implicitHeight
    hoverEnabled: true

    ToolTip.visible: hovered
    ToolTip.text: name
    Accessible.role: Accessible.Button
    Accessible.selectable: true
    Accessible.selected: isSelected
    Accessible.onPressAction: clicked()

    contentItem: ColumnLayout {
        id: column
        spacing: 6

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 68
            radius: 8
            color: root.spec.bg

            ColumnLayout {
                anchors.fill: parent
                anchors.margins: 9
                spacing: 6

                Rectangle {
                    Layout.preferredWidth: 28
                    Layout.preferredHeight: 7
                    radius: 3.5
                    color: root.spec.accent
                }
                Rectangle {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 34
                    radius: 5
                    color: root.spec.surface
                    border.width: 1
                    border.color: Theme.palette.hairlineSoft

                    RowLayout {
                        anchors.left: parent.left
                        anchors.leftMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 7

                        Rectangle {
                            Layout.preferredWidth: 9
                            Layout.preferredHeight: 9
                            radius: 4.5
                            color: root.spec.accent
                        }
                        ColumnLayout {
                            spacing: 4
                            Rectangle {
                                Layout.preferredWidth: 44
                                Layout.preferredHeight: 4
                                radius: 2
                                color: Theme.palette.ink
                                opacity: 0.5
                            }
                            Rectangle {
                                Layout.preferredWidth: 30
                                Layout.preferredHeight: 4
                                radius: 2
                                color: Theme.palette.ink
                                opacity: 0.25
                            }
                        }
                    }
                }
                Item { Layout.fillHeight: true }
            }

            // The outline, drawn inside the preview's edge.
            Rectangle {
                anchors.fill: parent
                radius: 8
                color: "transparent"
                border.width: root.isSelected ? 2 : 1
                border.color: root.isSelected ? root.spec.accent : Theme.palette.hairline
            }
        }

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 4

            SymbolImage {
                visible: root.isSelected
                name: "checkmark.circle.fill"
                size: 10
                color: root.spec.accent
                Accessible.ignored: true
            }
            Text {
                text: root.name
                font: root.isSelected ? Theme.font.captionEmphasis : Theme.font.caption
                color: root.isSelected ? Theme.palette.ink : Theme.palette.inkSecondary
            }
        }
    }
}
