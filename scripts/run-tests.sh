#!/bin/sh
# Installs what is missing, then builds with warnings as errors and runs every
# test twice: with AddressSanitizer (Debug, build-test/) and as released
# (RelWithDebInfo, build-release/, where the linker drops a library that a
# program does not use). ZARTO_JOBS sets the parallel jobs (default: all cores).
set -e
cd "$(dirname "$0")/.."
jobs="${ZARTO_JOBS:-$(nproc)}"
sh scripts/install-deps.sh
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DZARTO_WERROR=ON -DZARTO_ASAN=ON
cmake --build build-test -j"$jobs"
ctest --test-dir build-test --output-on-failure -j"$jobs"
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZARTO_WERROR=ON
cmake --build build-release -j"$jobs"
ctest --test-dir build-release --output-on-failure -j"$jobs"
