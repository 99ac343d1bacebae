#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Brings the translation sources up to date with the texts of the code: run it
# after adding or changing a tr()/qsTr() text, then translate the entries it
# marks unfinished (Qt Linguist, or by hand in the .ts files) and commit both.
#
# Usage: scripts/update-translations.sh [folder]
# Updates every quenvo_*.ts in `folder` (the repository's translations/ by
# default) from all C++ and QML sources under src/. quenvo_en.ts holds only
# the English plural forms of the texts with a count (%n). Texts that left the
# code are dropped (-no-obsolete); no line numbers are kept, so moving code
# does not touch the translations. LUPDATE names the lupdate to run.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
folder=${1:-$root/translations}
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
options="-recursive src -extensions cpp,h,qml -no-obsolete -locations none"

set --
for file in "$folder"/quenvo_*.ts; do
    [ "$file" = "$folder/quenvo_en.ts" ] || set -- "$@" "$file"
done
if [ $# -eq 0 ] || [ ! -e "$folder/quenvo_en.ts" ]; then
    echo "No quenvo_en.ts and other quenvo_*.ts in $folder" >&2
    exit 1
fi
cd "$root"
# shellcheck disable=SC2086 # the options are words
"$lupdate" $options -ts "$@"
# shellcheck disable=SC2086
"$lupdate" $options -pluralonly -ts "$folder/quenvo_en.ts"
