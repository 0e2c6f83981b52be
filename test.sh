#!/usr/bin/env bash
# Installs what the tests need (Debian packages), builds everything with
# AddressSanitizer and UndefinedBehaviorSanitizer and runs every test on Qt's
# offscreen platform. Any sanitizer report fails the run.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
# The sources keep one format (.clang-format); a file that differs fails the run.
git ls-files -z 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h' |
  xargs -0 clang-format --dry-run --Werror
# The benchmarks are built and run by ./bench.sh only.
cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTRELLAN_SANITIZE=ON -DTRELLAN_BENCH=OFF >/dev/null
cmake --build build/sanitize
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1:halt_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cd build/sanitize
ctest --output-on-failure -j "$(nproc)"
