#!/usr/bin/env bash
# Fails when a C++ file of the tree differs from what clang-format makes of it (.clang-format),
# and names the files; `clang-format-14 -i FILE` mends one.
set -euo pipefail
cd "$(dirname "$0")/.."
format=${CLANG_FORMAT:-clang-format-14}
mapfile -t files < <(git ls-files -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' \
  'tools/*.cpp' 'tools/*.h' 'benchmarks/*.cpp' 'benchmarks/*.h' 'fuzz/*.cpp' 'fuzz/*.h')
if ! "$format" --style=file --dry-run --Werror "${files[@]}" 2>/dev/null; then
  echo "Not formatted as $format writes them (run $format -i on them):"
  "$format" --style=file --dry-run "${files[@]}" 2>&1 | sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: warning:.*/  \1/p' | sort -u
  exit 1
fi
echo "format: ${#files[@]} files as $format writes them"
