#!/usr/bin/env bash
# Runs a command inside a private headless desktop and tears it down after:
#   - an X server (Xvfb) with the openbox window manager,
#   - a D-Bus session bus with the AT-SPI accessibility bus,
#   - a PulseAudio server with a virtual microphone.
# Usage: scripts/desktop-session.sh COMMAND [ARGS...]
#
# The command sees DISPLAY, DBUS_SESSION_BUS_ADDRESS and PULSE_SERVER, plus
#   QUENVO_TEST_MIC_SINK   the null sink whose monitor is the virtual microphone:
#                          `paplay --device=$QUENVO_TEST_MIC_SINK file.wav` speaks into it
#   QUENVO_TEST_MIC_SOURCE the virtual microphone's source name (the default source)
# Several sessions can run at once; each has its own display and sockets.
set -euo pipefail

(($#)) || { echo "usage: $0 COMMAND [ARGS...]" >&2; exit 2; }

run_dir=$(mktemp -d /tmp/quenvo-desktop.XXXXXX)
pids=()
cleanup() {
    local pid
    for ((i=${#pids[@]}-1; i>=0; i--)); do
        pid=${pids[i]}
        kill "$pid" 2>/dev/null || true
    done
    sleep 0.2
    for pid in "${pids[@]}"; do kill -9 "$pid" 2>/dev/null || true; done
    rm -rf "$run_dir"
}
trap cleanup EXIT
fail() { echo "desktop-session: $*" >&2; exit 1; }

export HOME="$run_dir/home" XDG_RUNTIME_DIR="$run_dir/runtime"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

# X server: -displayfd picks a free display number and writes it to fd 3.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset >"$run_dir/xvfb.log" 2>&1 3>"$run_dir/display" &
pids+=($!)
for _ in $(seq 100); do [[ -s "$run_dir/display" ]] && break; sleep 0.05; done
[[ -s "$run_dir/display" ]] || fail "Xvfb did not start: $(cat "$run_dir/xvfb.log")"
export DISPLAY=":$(head -n1 "$run_dir/display")"

# D-Bus session bus.
dbus-daemon --session --fork --nopidfile --print-address=4 --print-pid=5 \
    4>"$run_dir/bus-address" 5>"$run_dir/bus-pid" || fail "dbus-daemon did not start"
pids+=("$(cat "$run_dir/bus-pid")")
DBUS_SESSION_BUS_ADDRESS="$(head -n1 "$run_dir/bus-address")"
export DBUS_SESSION_BUS_ADDRESS

# Accessibility bus: must be up before any application starts.
export NO_AT_BRIDGE=0 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >"$run_dir/a11y.log" 2>&1 || echo "desktop-session: warning: no AT-SPI bus ($(cat "$run_dir/a11y.log"))" >&2
dbus-send --session --type=method_call --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled variant:boolean:true \
    >/dev/null 2>&1 || true

openbox --sm-disable >"$run_dir/openbox.log" 2>&1 &
pids+=($!)

# PulseAudio with a null sink whose monitor is remapped into a microphone.
sink=quenvo_test_sink
source=quenvo_test_mic
cat >"$run_dir/pulse.pa" <<PA
load-module module-native-protocol-unix socket=$run_dir/pulse.sock auth-anonymous=1
load-module module-null-sink sink_name=$sink rate=48000 sink_properties=device.description=Test_Speaker
load-module module-remap-source master=$sink.monitor source_name=$source source_properties=device.description=Virtual_Microphone
set-default-source $source
set-default-sink $sink
PA
pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit --use-pid-file=no \
    --log-target=file:"$run_dir/pulse.log" -F "$run_dir/pulse.pa" >/dev/null 2>&1 &
pids+=($!)
export PULSE_SERVER="unix:$run_dir/pulse.sock"
for _ in $(seq 100); do pactl info >/dev/null 2>&1 && break; sleep 0.05; done
pactl info >/dev/null 2>&1 || fail "PulseAudio did not start: $(tail -n 20 "$run_dir/pulse.log")"
# A silent stream keeps the monitor awake, so the first captured chunk comes at once.
pacat --playback --device="$sink" --format=s16le --rate=48000 --channels=1 /dev/zero >/dev/null 2>&1 &
pids+=($!)
export QUENVO_TEST_MIC_SINK="$sink" QUENVO_TEST_MIC_SOURCE="$source"

# Wait for the window manager to own the screen.
for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK >/dev/null 2>&1 && break; sleep 0.05; done

set +e
"$@"
rc=$?
exit $rc
