#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test, in the normal build and under
# the sanitizers. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
setup_packages test

preset=default
werror=OFF
[ "${CI:-}" = true ] && preset=ci && werror=ON  # warnings are errors in CI

cmake --preset "$preset"
cmake --build --preset "$preset"
ctest --preset "$preset" -j "$(nproc)"

# Once more with AddressSanitizer and UndefinedBehaviorSanitizer, stopping at the first report.
cmake --preset sanitize -DTALLYRUN_WARNINGS_AS_ERRORS="$werror"
cmake --build --preset sanitize
ctest --preset sanitize -j "$(nproc)"

# The fuzzers, a minute each.
bash fuzz/run.sh
