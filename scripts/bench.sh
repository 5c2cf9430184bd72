#!/usr/bin/env bash
# Builds and runs the speed and memory benchmark (off-screen, no display needed).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${BUILD_DIR:-build}
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$dir" -j"$(nproc)" --target quintaro_bench
echo "cores: $(nproc)"
QT_QPA_PLATFORM=offscreen "$dir/bench/quintaro_bench"
