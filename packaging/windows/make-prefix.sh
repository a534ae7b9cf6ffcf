#!/usr/bin/env bash
# packaging/windows/make-prefix.sh PREFIX WINE WINESERVER
# Makes a new Wine prefix for running litcone.exe: wineboot -u, then waits
# until its wine server has ended (a prefix that is used before that may
# refuse to create windows). A wineboot that fails is tried again, up to
# three times, each time from nothing; what it said is shown. Wine makes no
# menu entries in the home, and its server's directory goes with the script.
set -euo pipefail
prefix=$1 wine=$2 wineserver=$3
mkdir -p "$(dirname "$prefix")"
TMPDIR=$(mktemp -d "$prefix.tmp.XXXXXX")
trap '"$wineserver" -k 2>/dev/null || true; rm -rf "$TMPDIR"' EXIT
export TMPDIR WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
unset DISPLAY
for attempt in 1 2 3; do
    "$wineserver" -k 2>/dev/null || true
    rm -rf "$prefix"
    if "$wine" wineboot -u >"$prefix.log" 2>&1 && "$wineserver" -w && [ -f "$prefix/system.reg" ]; then
        rm -f "$prefix.log"
        exit 0
    fi
    echo "wineboot, attempt $attempt, failed:" >&2
    cat "$prefix.log" >&2 || true
done
exit 1
