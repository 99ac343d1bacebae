#!/usr/bin/env bash
# Installs the dependencies, builds Quenvo with its tests and benchmarks, and
# runs every test inside a private headless desktop. Extra arguments go to ctest.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${QUENVO_BUILD_DIR:-$root/build}"
"$root/scripts/build.sh" -DQUENVO_BUILD_TESTS=ON -DQUENVO_BUILD_BENCH=ON
cd "$build"
exec "$root/scripts/desktop-session.sh" ctest --output-on-failure -j "${QUENVO_TEST_JOBS:-$(nproc)}" "$@"
