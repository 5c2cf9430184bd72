#!/usr/bin/env bash
# Writes the window pictures under tests/golden afresh from the program as it
# is built now. Use it only when a change of the windows or menus is meant:
# then open every picture listed at the end, check that it shows what was meant
# and nothing else, and commit those pictures with the change.
# The pictures need the fonts that scripts/deps.sh installs.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${BUILD_DIR:-build}
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$dir" -j"$(nproc)" --target test_golden
QT_QPA_PLATFORM=offscreen QUINTARO_UPDATE_GOLDEN=1 "$dir/tests/test_golden"
echo "Pictures that changed (look at each before committing it):"
git status --short -- tests/golden
