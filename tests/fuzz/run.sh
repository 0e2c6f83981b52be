#!/usr/bin/env bash
# Builds the data-file reader's fuzz target with clang (ASan, UBSan, libFuzzer)
# and runs it from the seed files. The target itself stops on an input that takes
# over 100 ms of processor time; libFuzzer's own wall-clock limit only catches a
# hang, as a busy machine can stall one pass for a second. Extra arguments go to
# libFuzzer, e.g.
#   tests/fuzz/run.sh -runs=10000000
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/deps.sh
ensure_packages "${BUILD_PACKAGES[@]}" clang libclang-rt-14-dev
CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRELLAN_SANITIZE=ON \
  -DTRELLAN_TESTS=OFF -DTRELLAN_BENCH=OFF -DTRELLAN_FUZZ=ON >/dev/null
cmake --build build/fuzz --target datafile_fuzz
corpus=build/fuzz/corpus
mkdir -p "$corpus"
QT_QPA_PLATFORM=offscreen ./build/fuzz/tests/fuzz/datafile_fuzz -timeout=10 -artifact_prefix=build/fuzz/ "$corpus" tests/fuzz/seeds "$@"
