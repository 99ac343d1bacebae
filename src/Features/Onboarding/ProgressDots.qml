// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Quenvo.DesignSystem
import Quenvo.Features.Onboarding

// One capsule per step: the steps behind in the accent at 55 %, the current
// one in the accent, the steps ahead in the hairline colour. Not interactive;
// a screen reader hears one element.
RowLayout {
    id: root

    required property OnboardingViewModel flow

    spacing: 4
    Accessible.role: Accessible.ProgressBar
    Accessible.name: root.flow.progressAccessibleName

    Repeater {
        model: root.flow.stepCount

        Rectangle {
            required property int index
            readonly property string fill: (root.flow.step, root.flow.capsuleFill(index))

            Layout.fillWidth: true
            Layout.preferredHeight: 5
            radius: 2.5
            color: fill === "ahead" ? Theme.palette.hairline
                                    : Qt.rgba(Theme.current.accent.r, Theme.current.accent.g, Theme.current.accent.b,
                                              fill === "done" ? 0.55 : 1)
            Accessible.ignored: true
            Behavior on color {
                enabled: !Theme.reduceMotion
                ColorAnimation { duration: Theme.motion.standard; easing.type: Easing.OutCubic }
            }
        }
    }
}
