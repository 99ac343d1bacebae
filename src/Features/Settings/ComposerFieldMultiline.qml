// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quenvo.DesignSystem

// A multi-line text field that grows from one to four lines, then scrolls
// inside. `text` follows the model; a change that differs from it (the
// user's typing) emits `edited`. Return types a line break. With `boxed`,
// it has the composer fields' sunken fill and focus outline.
ScrollView {
    id: root

    property string text
    property alias placeholderText: area.placeholderText
    property string accessibleName: placeholderText
    property bool boxed: true
    property real horizontalInset: boxed ? 12 : 0
    property real verticalInset: boxed ? 8 : 0
    readonly property alias textArea: area

    signal edited(string text)

    Layout.fillWidth: true
    implicitHeight: Math.min(area.implicitHeight, 4 * fontMetrics.lineSpacing + 2 * verticalInset)
    Layout.preferredHeight: implicitHeight
    ScrollBar.horizontal.policy: ScrollBar.AlwaysOff
    contentWidth: availableWidth
    Accessible.ignored: true

    FontMetrics {
        id: fontMetrics
        font: area.font
    }

    TextArea {
        id: area
        text: root.text
        leftPadding: root.horizontalInset
        rightPadding: root.horizontalInset
        topPadding: root.verticalInset
        bottomPadding: root.verticalInset
        wrapMode: TextEdit.Wrap
        font: Theme.font.body
        color: Theme.palette.inkSecondary
        placeholderTextColor: Theme.palette.inkTertiary
        selectByMouse: true
        background: null
        Accessible.name: root.accessibleName
        onTextChanged: if (text !== root.text) root.edited(text)
    }

    background: Rectangle {
        visible: root.boxed
        radius: 8
        color: Theme.current.surfaceSunken
        border.width: area.activeFocus ? 1.5 : 1
        border.color: area.activeFocus ? Qt.rgba(Theme.current.accent.r, Theme.current.accent.g,
                                                 Theme.current.accent.b, 0.8)
                                       : Theme.palette.hairline
    }
}
