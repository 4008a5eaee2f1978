#!/usr/bin/env bash
# Plays lost-touch.script headless from one scene and fails unless the scene was left for the level
# selection. Usage: leaves_after_lost_touch.sh PROGRAM SCENE
set -euo pipefail
program=$1 scene=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$program" --headless --scene "$scene" --script "$(dirname "$0")/lost-touch.script" \
    --writable "$work/writable" --trace "$work/trace.jsonl" >/dev/null
# (the whole trace first: with pipefail, grep -q leaving early would fail the pipe now and then)
trace=$(<"$work/trace.jsonl")
if [[ "$trace" != *'"ev":"replace","to":"Level_Selection"'* ]]; then
    echo "$scene was not left through the setting panel after a lost touch" >&2
    exit 1
fi
