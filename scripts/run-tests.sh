#!/bin/sh
# Installs what is missing, builds with warnings as errors and AddressSanitizer,
# and runs every test.
set -e
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DZARTO_WERROR=ON -DZARTO_ASAN=ON
cmake --build build-test -j"$(nproc)"
ctest --test-dir build-test --output-on-failure -j"$(nproc)"
