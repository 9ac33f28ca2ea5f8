#!/usr/bin/env bash
# Sets up, checks the format, builds (debug, ASan + UBSan, warnings as errors) and runs every
# test headless under the sanitizers, with clang-tidy over src beside the tests.
set -euo pipefail
cd "$(dirname "$0")/.."
stage() { echo "== $1 ($(date +%T))"; }
stage setup
bash scripts/setup.sh
stage format
bash scripts/check-format.sh
stage build
cmake --preset dev >/dev/null
cmake --build --preset dev
# clang-tidy needs only the compile commands; it runs while the tests do, which leave a core idle.
stage "tests and tidy"
tidy_log=$(mktemp)
bash scripts/tidy.sh >"$tidy_log" 2>&1 &
tidy=$!
tests=0
ctest --preset dev || tests=$?
tidy_status=0
wait "$tidy" || tidy_status=$?
cat "$tidy_log"
rm -f "$tidy_log"
stage done
((tests == 0 && tidy_status == 0))
