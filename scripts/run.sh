#!/usr/bin/env bash
# Builds Quenvo, installs it into ~/.local (the application menu, the icon and
# the launch-at-login entry then point at a stable place) and starts it.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${QUENVO_BUILD_DIR:-$root/build}"
prefix="${QUENVO_PREFIX:-$HOME/.local}"
"$root/scripts/build.sh" -DQUENVO_BUILD_TESTS=OFF -DQUENVO_BUILD_BENCH=OFF
cmake --install "$build" --prefix "$prefix" >/dev/null
# Menus and launchers notice the new entry and icon at once where they can.
command -v update-desktop-database >/dev/null && update-desktop-database -q "$prefix/share/applications" || true
# KWin trusts the programs its service cache names with the KDE interfaces
# they may use (the entry lists the paste and window-list ones).
command -v kbuildsycoca5 >/dev/null && kbuildsycoca5 >/dev/null 2>&1 || true
command -v gtk-update-icon-cache >/dev/null && gtk-update-icon-cache -q -t "$prefix/share/icons/hicolor" || true
exec "$prefix/bin/quenvo"
