// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls

// The button row of a themed dialog: the buttons at the trailing edge with
// the card's margins, and standard buttons drawn in the primary style.
DialogButtonBox {
    LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true
    visible: count > 0
    alignment: Qt.AlignRight
    spacing: 8
    padding: 16
    topPadding: 4
    delegate: PrimaryButtonStyle {}
    background: null
}
