#!/usr/bin/env bash
# Installs everything Quenvo needs on a Debian 12 machine. Idempotent: when
# every package is present it only checks and returns. Needs root (or sudo)
# only when something is missing.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
packages=$(grep -v -e '^#' -e '^[[:space:]]*$' "$here/packages.txt")

# Another package manager (a software centre, automatic updates) may hold
# the package database for minutes: setup waits for it, saying so, instead
# of failing at once. QUENVO_LOCK_WAIT sets how long, in seconds.
lock_wait="${QUENVO_LOCK_WAIT:-600}"
package_locks=(/var/lib/dpkg/lock-frontend /var/lib/dpkg/lock /var/lib/apt/lists/lock /var/cache/apt/archives/lock)

lock_holder() {
    lslocks --noheadings --raw --output PATH,PID 2>/dev/null \
        | awk -v locks=" ${package_locks[*]} " 'index(locks, " " $1 " ") { print $2; exit }'
}

wait_for_package_manager() {
    local holder waited=0
    while holder=$(lock_holder) && [[ -n "$holder" ]]; do
        if ((waited == 0)); then
            echo "setup-deps: another package manager ($(ps -o comm= -p "$holder" 2>/dev/null || echo "process $holder")) is at work; waiting up to ${lock_wait} s for it to finish"
        fi
        if ((waited >= lock_wait)); then
            echo "setup-deps: the other package manager is still at work after ${lock_wait} s; try again when it is done" >&2
            exit 1
        fi
        sleep 1
        waited=$((waited + 1))
    done
    if ((waited > 0)); then echo "setup-deps: the other package manager is done after ${waited} s"; fi
}

missing=()
# npm fetches the components that ship inside npm packages; machines that
# already have Node.js from elsewhere keep theirs.
command -v npm >/dev/null || packages="$packages npm"
# One query for all: a start with nothing missing stays quick.
# (dpkg-query fails when it knows a package not at all: that package is missing.)
installed=" $({ dpkg-query -W -f='${Package}:${Status}\n' $packages 2>/dev/null || true; } \
    | awk -F: '$2 == "install ok installed" { printf "%s ", $1 }') "
for pkg in $packages; do
    [[ "$installed" == *" $pkg "* ]] || missing+=("$pkg")
done

if ((${#missing[@]})); then
    echo "setup-deps: installing ${#missing[@]} package(s): ${missing[*]}"
    sudo_cmd=()
    if [[ $(id -u) -ne 0 ]]; then
        command -v sudo >/dev/null || { echo "setup-deps: run as root to install packages" >&2; exit 1; }
        sudo_cmd=(sudo)
    fi
    export DEBIAN_FRONTEND=noninteractive
    wait_for_package_manager
    # apt waits as well, for a manager that starts in between or locks that can't be seen.
    apt=(apt-get -o "DPkg::Lock::Timeout=$lock_wait")
    "${sudo_cmd[@]}" "${apt[@]}" update -qq || { echo "setup-deps: apt-get update failed" >&2; exit 1; }
    "${sudo_cmd[@]}" "${apt[@]}" install -y -qq --no-install-recommends "${missing[@]}" >/dev/null \
        || { echo "setup-deps: apt-get install failed for: ${missing[*]}" >&2; exit 1; }
fi

# Components shipped inside npm packages, unpacked into a cache outside the repository.
for step in "$here"/deps.d/[0-9]*.sh; do
    [[ -e "$step" ]] || continue
    bash "$step"
done
echo "setup-deps: all dependencies present"
