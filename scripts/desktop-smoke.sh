#!/usr/bin/env bash
# Checks, from inside scripts/desktop-session.sh, that every part of the
# headless desktop answers.
set -uo pipefail
fail() { echo "desktop-smoke: $*" >&2; exit 1; }

xdpyinfo >/dev/null || fail "no X server on $DISPLAY"
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || fail "no window manager"
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress | grep -q unix \
    || fail "no accessibility bus"
[[ "$(pactl get-default-source)" == "$QUENVO_TEST_MIC_SOURCE" ]] || fail "virtual microphone is not the default source"

# A tone played into the sink comes out of the virtual microphone.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sox -n -r 16000 -c 1 -b 16 "$work/tone.wav" synth 1 sine 440 vol 0.5
(sleep 0.3; paplay --device="$QUENVO_TEST_MIC_SINK" "$work/tone.wav") &
timeout 2.5 parec --latency-msec=20 --device="$QUENVO_TEST_MIC_SOURCE" \
    --format=s16le --rate=16000 --channels=1 >"$work/heard.raw"
wait
peak=$(od -An -td2 -v "$work/heard.raw" | tr -s ' ' '\n' | awk '$1 != "" { v = $1 < 0 ? -$1 : $1; if (v > m) m = v } END { print m + 0 }')
((peak > 8000)) || fail "virtual microphone heard nothing (peak $peak)"
echo "desktop ok: display $DISPLAY, microphone peak $peak"
