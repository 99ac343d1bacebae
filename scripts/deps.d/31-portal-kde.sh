#!/usr/bin/env bash
# The desktop portal (xdg-desktop-portal) and its KDE backend for the KDE
# Wayland tests, unpacked from Debian's packages instead of installed:
# installed, their D-Bus activation files would let every test's private
# session bus start a portal. The tests start them by path. Result:
#   $QUENVO_DEPS_DIR/portal-kde/usr/libexec/xdg-desktop-portal
#   $QUENVO_DEPS_DIR/portal-kde/usr/lib/x86_64-linux-gnu/libexec/xdg-desktop-portal-kde
#   $QUENVO_DEPS_DIR/portal-kde/usr/share/xdg-desktop-portal/portals/kde.portal
# Their libraries are ordinary packages (scripts/packages.txt).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/lib.sh"

apt_unpack "$QUENVO_DEPS_DIR/portal-kde" xdg-desktop-portal xdg-desktop-portal-kde
