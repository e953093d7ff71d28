#!/usr/bin/env bash
# Installs what is missing, builds the program and opens its window.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh
xlr_install_missing "${XLR_BUILD_PACKAGES[@]}"
# Its own build folder (build/app, no tests or benchmarks), so that it never changes the
# configuration that test.sh builds in build/release and build/asan.
cmake --preset app >/dev/null
cmake --build --preset app --target xiaoliuren
exec ./build/app/xiaoliuren
