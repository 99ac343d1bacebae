# Helpers for the dependency steps; sourced, not run.
QUENVO_DEPS_DIR="${QUENVO_DEPS_DIR:-$HOME/.cache/quenvo-deps}"
mkdir -p "$QUENVO_DEPS_DIR"

# npm_fetch <name@version> <sha256> <dest-tarball>: downloads the package
# tarball without running any of its scripts and checks its digest.
npm_fetch() {
    local spec="$1" sha="$2" dest="$3" tmp
    if [[ -f "$dest" ]] && echo "$sha  $dest" | sha256sum -c --status; then
        return 0
    fi
    tmp=$(mktemp -d)
    (cd "$tmp" && npm pack --silent "$spec" >/dev/null) || { echo "deps: npm pack $spec failed" >&2; rm -rf "$tmp"; return 1; }
    mv "$tmp"/*.tgz "$dest"
    rm -rf "$tmp"
    if ! echo "$sha  $dest" | sha256sum -c --status; then
        echo "deps: SHA-256 mismatch for $spec" >&2
        rm -f "$dest"
        return 1
    fi
}

# apt_unpack <dir> <package>...: unpacks Debian packages into <dir> instead of
# installing them (apt-get download checks the archive's signatures). Leaves
# <dir> alone when it already holds the same packages.
apt_unpack() {
    local dir="$1" work stamp deb
    shift
    stamp="$dir/.installed-$(echo "$*" | sha256sum | cut -c1-16)"
    [[ -f "$stamp" ]] && return 0
    work=$(mktemp -d)
    chmod 755 "$work" # apt downloads as its own user
    # Package lists that were never fetched (a fresh machine) are fetched once.
    if ! (cd "$work" && apt-get download -qq "$@" 2>/dev/null); then
        local sudo_cmd=()
        [[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)
        "${sudo_cmd[@]}" apt-get update -qq && (cd "$work" && apt-get download -qq "$@") \
            || { echo "deps: apt-get download $* failed" >&2; rm -rf "$work"; return 1; }
    fi
    rm -rf "$dir" && mkdir -p "$dir"
    for deb in "$work"/*.deb; do
        dpkg-deb -x "$deb" "$dir"
    done
    rm -rf "$work"
    touch "$stamp"
    echo "deps: $* unpacked into $dir"
}
