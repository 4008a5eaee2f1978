#!/usr/bin/env bash
# Compiles the Java host classes of one variant and runs them against the game's native library.
# Usage: run_host_test.sh JAVAC JAVA LIBRARY SOURCES RESOURCES VARIANT
set -euo pipefail
javac=$1 java=$2 library=$3 sources=$4 resources=$5 variant=$6

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/classes" "$work/writable" "$work/obb"
# The expansion file as the host would mount it: the pack under <mount>/QOZ.
ln -s "$resources" "$work/obb/QOZ"
mapfile -t java_files < <(find "$sources/common" "$sources/$variant" -name '*.java')
"$javac" -d "$work/classes" "${java_files[@]}"

# A sanitized library needs its runtime loaded before the JVM; the JVM's own signals and
# allocations are not ours to report.
# (ldd's whole answer first: with pipefail, grep -q leaving early would fail the pipe now and then.)
preload=""
libraries=$(ldd "$library")
if [[ "$libraries" == *libasan* ]]; then
    preload=$(gcc -print-file-name=libasan.so)
fi
# In a folder of its own, so that a file written in the current folder shows.
cd "$work"
LD_PRELOAD="$preload" ASAN_OPTIONS="detect_leaks=0:handle_segv=0:allow_user_segv_handler=1:detect_stack_use_after_return=1" \
    "$java" -Xint -cp "$work/classes" com.qoz.pyjamaparty.HostTest "$library" "$resources" "$work/writable" "$variant" \
    "$work/obb"
