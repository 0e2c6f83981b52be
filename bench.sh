#!/usr/bin/env bash
# Builds the benchmarks without sanitizers and runs them. The start-up figures
# are measured on the X platform under a virtual X server when there is none.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${BENCH_PACKAGES[@]}"
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTRELLAN_TESTS=OFF >/dev/null
cmake --build build/bench --target trellan_bench
bench=./build/bench/bench/trellan_bench
# A desktop session has a message bus; without one the platform's accessibility
# bridge starts a bus of its own at every start, which no user's start pays.
session=()
[ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] && session=(dbus-run-session --)
if [ -z "${DISPLAY:-}" ]; then
  xvfb-run -a -s "-screen 0 1280x1024x24" "${session[@]}" env QT_QPA_PLATFORM=xcb "$bench" --benchmark_filter=Startup "$@"
else
  "${session[@]}" env QT_QPA_PLATFORM=xcb "$bench" --benchmark_filter=Startup "$@"
fi
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$bench" --benchmark_filter=-Startup "$@"
