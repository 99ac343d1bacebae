// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quenvo.DesignSystem
import Quenvo.Features.HUD

// The row of bars that moves with the microphone level. WaveformModel keeps
// the heights and the timer (it lives as long as this meter is shown);
// WaveformBars draws them as one picture per tick.
WaveformBars {
    id: root

    required property real peak
    required property real rms
    required property bool listening
    required property bool reduceMotion

    implicitHeight: 24
    signalColor: Theme.palette.signal
    idleColor: Theme.palette.inkTertiary
    Accessible.ignored: true

    meter: WaveformModel {
        peak: root.peak
        rms: root.rms
        listening: root.listening
        reduceMotion: root.reduceMotion
    }
}
