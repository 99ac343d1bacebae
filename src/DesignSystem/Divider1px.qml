// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Quenvo.DesignSystem

// A one-point hairline as wide as its container offers.
Rectangle {
    width: parent ? parent.width : implicitWidth
    height: 1
    implicitHeight: 1
    Layout.fillWidth: true
    Layout.preferredHeight: 1
    color: Theme.palette.hairlineSoft
}
