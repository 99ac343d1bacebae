// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Quenvo.DesignSystem
import Quenvo.Features.Home

// Four figures of the stored dictations side by side, split by hairlines.
Surface {
    id: root

    required property HomeViewModel home

    component StatDivider: Rectangle {
        Layout.preferredWidth: 1
        Layout.preferredHeight: 36
        Layout.alignment: Qt.AlignVCenter
        color: Theme.palette.hairlineSoft
    }

    Layout.fillWidth: true
    padding: 16
    radius: 14
    elevation: 1

    RowLayout {
        width: parent.width
        spacing: 0

        StatCard {
            Layout.preferredWidth: 1
            value: root.home.wordsText
            label: QT_TRANSLATE_NOOP("Quenvo", "Words")
            systemImage: "text.word.spacing"
            tint: Theme.palette.ink
            alignment: Qt.AlignHCenter
            Accessible.role: Accessible.StaticText
            Accessible.name: qsTranslate("Quenvo", label) + " " + value
        }
        StatDivider {}
        StatCard {
            Layout.preferredWidth: 1
            value: root.home.sessionsText
            label: QT_TRANSLATE_NOOP("Quenvo", "Sessions")
            systemImage: "waveform"
            tint: Theme.palette.ink
            alignment: Qt.AlignHCenter
            Accessible.role: Accessible.StaticText
            Accessible.name: qsTranslate("Quenvo", label) + " " + value
        }
        StatDivider {}
        StatCard {
            Layout.preferredWidth: 1
            value: root.home.wpmText
            label: QT_TRANSLATE_NOOP("Quenvo", "Avg WPM")
            systemImage: "gauge.with.dots.needle.67percent"
            tint: Theme.palette.ink
            alignment: Qt.AlignHCenter
            Accessible.role: Accessible.StaticText
            Accessible.name: qsTranslate("Quenvo", label) + " " + value
        }
        StatDivider {}
        StatCard {
            Layout.preferredWidth: 1
            value: root.home.timeSavedText
            label: QT_TRANSLATE_NOOP("Quenvo", "Time saved")
            systemImage: "clock.arrow.circlepath"
            tint: Theme.palette.ink
            alignment: Qt.AlignHCenter
            Accessible.role: Accessible.StaticText
            Accessible.name: qsTranslate("Quenvo", label) + " " + value
        }
    }
}
