#!/usr/bin/env bash
# bench/browser-smoke.sh BENCH DRIVER_DIR PAGE_DIR CHROMIUM
# The benchmark's browser part once, with the model's native part before
# it, to keep both working; the figures mean nothing.
set -euo pipefail
bench=$1 driver=$2 page=$3 chromium=$4
cp "$(dirname "$0")/browser.mjs" "$driver/"
"$bench" --parts model --repetitions 1 --json "$driver/native.json" >/dev/null
LITCONE_CHROMIUM="$chromium" node "$driver/browser.mjs" "$page" "$driver/native.json" "$driver/browser.json" 3 0.2
