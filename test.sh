#!/usr/bin/env bash
# Installs what is missing, builds the program (release and sanitizer builds) and runs
# the whole test suite in both.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh
xlr_install_missing "${XLR_BUILD_PACKAGES[@]}" "${XLR_TEST_PACKAGES[@]}"

werror=OFF
[ "${CI:-}" = "true" ] && werror=ON
jobs=$(nproc)

for preset in release asan; do
  echo "== $preset build"
  cmake --preset "$preset" -DXLR_TESTS=ON -DXLR_WERROR="$werror" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
done

status=0
for preset in release asan; do
  echo "== $preset tests"
  ctest --preset "$preset" -j "$jobs" || status=1
done
exit $status
