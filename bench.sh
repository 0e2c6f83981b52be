#!/usr/bin/env bash
# Builds the benchmarks without sanitizers and runs them.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTRELLAN_TESTS=OFF >/dev/null
cmake --build build/bench --target trellan_bench
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} ./build/bench/bench/trellan_bench "$@"
