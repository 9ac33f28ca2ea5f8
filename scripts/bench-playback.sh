#!/usr/bin/env bash
# Runs bench_ui_playback twice on a private X display: once as most users have it, once with
# the accessibility bus on, as a screen-reader user has it. Build the release preset first.
# Arguments are passed to the benchmark (e.g. --benchmark_filter=Editor).
set -euo pipefail
cd "$(dirname "$0")/.."
bench=build/release/bin/bench_ui_playback
if [[ ! -x $bench ]]; then
  echo "$bench is missing: cmake --preset release && cmake --build --preset release" >&2
  exit 2
fi
launcher=/usr/libexec/at-spi-bus-launcher
for tool in xvfb-run dbus-run-session "$launcher"; do
  if ! command -v "$tool" >/dev/null; then
    echo "$tool is missing (Debian packages xvfb, dbus, at-spi2-core)" >&2
    exit 2
  fi
done

echo "== accessibility bus off"
xvfb-run -a "$bench" "$@"

echo "== accessibility bus on"
# The bus lives as long as this session; Qt then talks to it as to a screen reader's.
xvfb-run -a dbus-run-session -- bash -c '
  "$1" --launch-immediately & bus=$!
  sleep 1
  shift
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@"
  status=$?
  kill "$bus" 2>/dev/null || true
  exit $status' bus "$launcher" "$bench" "$@"
