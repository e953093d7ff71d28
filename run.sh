#!/usr/bin/env bash
# Installs what is missing, builds the program and opens its window.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh
xlr_install_missing "${XLR_BUILD_PACKAGES[@]}"
cmake --preset release -DXLR_TESTS=OFF -DXLR_BENCH=OFF >/dev/null
cmake --build --preset release --target xiaoliuren
exec ./build/release/xiaoliuren
