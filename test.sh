#!/usr/bin/env bash
# Builds everything and runs every test: the plain build, then the same suites under the
# address and undefined-behaviour sanitizers.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/check-format.sh
scripts/check-layers.sh
jobs=$(nproc)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"
scripts/check-package.sh  # the Debian package from that build: its files, its dependencies

# Built with clang, whose undefined-behaviour checks also catch pointer arithmetic that leaves
# the array it started in.
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DOHMARA_SANITIZE=ON \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build build-sanitize -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-sanitize --output-on-failure -j "$jobs"

# The support-file readers, the homevolt.cfg reader, the template formatter and the terminal
# input decoder under libFuzzer, a bounded time each.
scripts/fuzz.sh
