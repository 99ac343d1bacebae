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

packages=(xdg-desktop-portal xdg-desktop-portal-kde)
dir="$QUENVO_DEPS_DIR/portal-kde"
stamp="$dir/.installed-$(echo "${packages[*]}" | sha256sum | cut -c1-16)"
[[ -f "$stamp" ]] && exit 0

work=$(mktemp -d)
chmod 755 "$work" # apt downloads as its own user
trap 'rm -rf "$work"' EXIT
(cd "$work" && apt-get download -qq "${packages[@]}") \
    || { echo "deps: apt-get download ${packages[*]} failed" >&2; exit 1; }
rm -rf "$dir" && mkdir -p "$dir"
for deb in "$work"/*.deb; do
    dpkg-deb -x "$deb" "$dir"
done
touch "$stamp"
echo "deps: ${packages[*]} unpacked into $dir"
