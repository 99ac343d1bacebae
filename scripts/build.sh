#!/usr/bin/env bash
# Installs the dependencies (when missing) and builds Quenvo into build/ (or $QUENVO_BUILD_DIR).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${QUENVO_BUILD_DIR:-$root/build}"

"$root/scripts/setup-deps.sh"
jobs="${QUENVO_JOBS:-$(nproc)}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${QUENVO_BUILD_TYPE:-RelWithDebInfo}" "$@" >/dev/null
cmake --build "$build" -j "$jobs"
