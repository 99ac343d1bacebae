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

packages=(xdg-desktop-portal xdg-desktop-portal-gnome)
dir="$QUENVO_DEPS_DIR/portal-gnome"
stamp="$dir/.installed-$(echo "${packages[*]}" | sha256sum | cut -c1-16)"
[[ -f "$stamp" ]] && exit 0

work=$(mktemp -d)
chmod 755 "$work" # apt downloads as its own user
trap 'rm -rf "$work"' EXIT
download() { (cd "$work" && apt-get download -qq "${packages[@]}" 2>/dev/null); }
# Package lists that were never fetched (a fresh machine) are fetched once.
if ! download; then
    sudo_cmd=()
    [[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)
    "${sudo_cmd[@]}" apt-get update -qq && download \
        || { echo "deps: apt-get download ${packages[*]} failed" >&2; exit 1; }
fi
rm -rf "$dir" && mkdir -p "$dir"
for deb in "$work"/*.deb; do
    dpkg-deb -x "$deb" "$dir"
done
glib-compile-schemas "$dir/usr/share/glib-2.0/schemas"
touch "$stamp"
echo "deps: ${packages[*]} unpacked into $dir"
