#!/usr/bin/env bash
# Installs what the program needs (Debian packages), builds it and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
ensure_packages "${BUILD_PACKAGES[@]}"
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRELLAN_TESTS=OFF -DTRELLAN_BENCH=OFF >/dev/null
cmake --build build/release --target pcbtrellan
exec ./build/release/pcbtrellan "$@"
