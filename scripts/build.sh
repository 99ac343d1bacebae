#!/usr/bin/env bash
# Installs the dependencies (when missing) and builds Quenvo into build/ (or $QUENVO_BUILD_DIR).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${QUENVO_BUILD_DIR:-$root/build}"

"$root/scripts/setup-deps.sh"
jobs="${QUENVO_JOBS:-$(nproc)}"
launcher=()
# Several checkouts of the project share one compiler cache when it is there.
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${QUENVO_BUILD_TYPE:-RelWithDebInfo}" "${launcher[@]}" "$@" >/dev/null
cmake --build "$build" -j "$jobs"
