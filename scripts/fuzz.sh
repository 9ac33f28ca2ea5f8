#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, ASan, UBSan) and runs each in turn for SECONDS
# (default 20) on a scratch copy of its seed corpus. Any crash, sanitizer finding or broken
# round-trip property fails the script; the input that caused it is kept in build/fuzz/findings.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}

# The fuzzer needs clang and its runtime; install them only when this step runs.
packages=(clang libclang-rt-14-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

findings=build/fuzz/findings
mkdir -p "$findings"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
for target in config project settings; do
  scratch=$(mktemp -d)
  cp fuzz/corpus/$target/* "$scratch"/
  echo "== fuzz_$target for ${seconds} s"
  log=$(mktemp)
  if ! build/fuzz/bin/fuzz_$target -max_total_time="$seconds" -dict=fuzz/dict/$target.dict \
      -max_len=8192 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$findings/$target-" "$scratch" >"$log" 2>&1; then
    tail -n 60 "$log"
    echo "fuzz_$target found a fault; the input is in $findings"
    rm -rf "$scratch"
    exit 1
  fi
  # The summary: executions, speed, coverage and corpus size.
  grep -E '^(stat::|#[0-9]+[[:space:]]+DONE)' "$log" || tail -n 5 "$log"
  rm -rf "$scratch" "$log"
done
