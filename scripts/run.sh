#!/usr/bin/env bash
# Installs the packages, builds and starts Quintaro.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/build.sh
exec ./build/src/quintaro
