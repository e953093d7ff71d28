#!/usr/bin/env bash
# Static analysis of every C++ file under src, tests and bench. The test files need the
# googletest library description, or cppcheck stops at their first TEST as a syntax error.
# What it reports is advice for a reader, not a failure of the build.
set -euo pipefail
cd "$(dirname "$0")/.."
exec cppcheck --enable=warning,style,performance --std=c++20 --inline-suppr --library=googletest \
  --quiet -j "$(nproc)" -I src "$@" src tests bench
