#!/usr/bin/env bash
# Runs clang-tidy-14 with the repository's .clang-tidy over every source file of src, on the
# compile commands of the dev build (configure it first); fails on any warning.
# usage: scripts/tidy.sh [BUILD_DIR]   (default build/dev)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/dev}
tidy=${CLANG_TIDY:-clang-tidy-14}
[ -f "$build/compile_commands.json" ] || { echo "no $build/compile_commands.json: configure first"; exit 1; }
jobs=${TIDY_JOBS:-$(nproc)}
mapfile -t files < <(git ls-files -- 'src/*.cpp')
log=$(mktemp)
trap 'rm -f "$log"' EXIT
# The dev build's sanitizer flags mean nothing to clang-tidy; -quiet keeps the per-file
# statistics out of the log.
printf '%s\n' "${files[@]}" | xargs -P "$jobs" -n 4 "$tidy" -p "$build" --quiet \
  --extra-arg=-Wno-unknown-warning-option >"$log" 2>&1 || true
if grep -qE '(warning|error):' "$log"; then
  grep -vE '^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$' "$log"
  echo "clang-tidy: warnings over src (see above)"
  exit 1
fi
echo "tidy: ${#files[@]} files of src without a warning"
