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
