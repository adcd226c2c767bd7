#!/bin/sh
# Installs what is missing, builds and starts the agent.
set -e
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZARTO_TESTS=OFF -DZARTO_BENCH=OFF
cmake --build build -j"$(nproc)" --target ZartoAgent
exec ./build/ZartoAgent "$@"
