#!/usr/bin/env bash
# The desktop portal (xdg-desktop-portal) and its GNOME backend for the
# Wayland tests, unpacked from Debian's packages instead of installed:
# installed, their D-Bus activation files would let every test's private
# session bus start a portal. The tests start them by path. Result:
#   $QUENVO_DEPS_DIR/portal-gnome/usr/libexec/xdg-desktop-portal{,-gnome}
#   $QUENVO_DEPS_DIR/portal-gnome/usr/share/xdg-desktop-portal/portals/*.portal
# Their libraries are ordinary packages (scripts/packages.txt).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/lib.sh"

dir="$QUENVO_DEPS_DIR/portal-gnome"
apt_unpack "$dir" xdg-desktop-portal xdg-desktop-portal-gnome
schemas="$dir/usr/share/glib-2.0/schemas"
[[ -f "$schemas/gschemas.compiled" ]] || glib-compile-schemas "$schemas"
