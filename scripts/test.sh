#!/usr/bin/env bash
# Installs the packages, builds and runs the whole test suite (in $BUILD_DIR,
# build/ by default; extra arguments go to CMake, as with scripts/build.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/build.sh "$@"
cd "${BUILD_DIR:-build}"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
