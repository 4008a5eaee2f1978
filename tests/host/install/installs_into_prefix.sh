#!/usr/bin/env bash
# Installs the build into a fresh prefix as make install does, then starts the program as the desktop
# would from its entry: the entry is valid and names the installed program, the icon is in the desktop's
# theme at every size the pack draws it, and the program, started from elsewhere, finds its pack and plays.
# Usage: installs_into_prefix.sh CMAKE BUILD_DIR
set -euo pipefail
cmake=$1 build=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
fail() {
    echo "install: $*" >&2
    exit 1
}

"$cmake" --install "$build" --prefix "$prefix" >/dev/null
entry="$prefix/share/applications/pyjama-party.desktop"
[ -f "$entry" ] || fail "no desktop entry at $entry"
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$entry" || fail "the desktop entry is not valid"
else
    echo "install: desktop-file-validate is not here (Debian package desktop-file-utils): the entry is not validated"
fi
pack="$prefix/share/pyjama-party/Resources"
[ -d "$pack" ] || fail "no asset pack at $pack"
for drawn in "$pack"/icons/pyjama-party-*.png; do
    [ -e "$drawn" ] || continue
    size=${drawn##*-}
    size=${size%.png}
    icon="$prefix/share/icons/hicolor/${size}x${size}/apps/pyjama-party.png"
    cmp -s "$drawn" "$icon" || fail "the pack's icon of $size px is not at $icon"
done
[ -f "$(find "$prefix" -name pyjama-party-sound.so -print -quit)" ] || fail "no sound module under $prefix"
program=$(sed -n 's/^Exec=//p' "$entry")
[ "$program" = "$prefix/bin/pyjama-party" ] || fail "the entry starts '$program', not the installed program"

printf 'wait 2\nshot started\n' >"$work/start.script"
(cd / && "$program" --headless --script "$work/start.script" --shots "$work" --writable "$work/writable" \
    --trace "$work/trace.jsonl" >/dev/null)
trace=$(<"$work/trace.jsonl")
[[ "$trace" == *'"ev":"scene","name":"Main_Screen"'* ]] || fail "the installed program did not reach the main screen"
[ -f "$work/started.png" ] || fail "the installed program wrote no picture"
