#!/usr/bin/env bash
# Builds the libFuzzer targets of the input parsers with clang into build-fuzz/
# (or $QUENVO_FUZZ_BUILD_DIR) and runs each on its seed corpus for
# $QUENVO_FUZZ_SECONDS seconds (30). Extra arguments go to ctest.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${QUENVO_FUZZ_BUILD_DIR:-$root/build-fuzz}"
"$root/scripts/setup-deps.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DQUENVO_FUZZ=ON -DQUENVO_FUZZ_SECONDS="${QUENVO_FUZZ_SECONDS:-30}" >/dev/null
cmake --build "$build" -j "${QUENVO_JOBS:-$(nproc)}"
cd "$build"
exec ctest --output-on-failure -L fuzz -j 3 "$@"
