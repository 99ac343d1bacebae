#!/usr/bin/env bash
# Builds Quenvo and starts it.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/build.sh" -DQUENVO_BUILD_TESTS=OFF -DQUENVO_BUILD_BENCH=OFF
exec "${QUENVO_BUILD_DIR:-$root/build}/src/App/quenvo"
