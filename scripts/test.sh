#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the normal build, the style
# checks, the Debian package (in CI), the sanitizer build, the engine in WebAssembly and the web
# page in a real browser, the fuzzers and the soak. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
setup_packages test

preset=default
werror=OFF
[ "${CI:-}" = true ] && preset=ci && werror=ON  # warnings are errors in CI

cmake --preset "$preset" -DTALLYRUN_BENCHMARKS=ON
cmake --build --preset "$preset"
ctest --preset "$preset" -j "$(nproc)"

# Style: the committed .clang-format, and the bug-prone and performance checks of .clang-tidy.
find engine ui app tests bench fuzz web \( -name '*.cpp' -o -name '*.h' \) -not -path '*/node_modules/*' -print0 |
    xargs -0 clang-format --dry-run --Werror
run-clang-tidy -quiet -p "build/$preset" "$PWD/(engine|ui|app)/.*\.cpp$" >/dev/null
echo "clang-format and clang-tidy: clean"

# The Debian package, installed and started, in CI or on request (it installs on this machine).
if [ "${CI:-}" = true ] || [ "${TALLYRUN_PACKAGE_TEST:-}" = 1 ]; then
    bash scripts/package-test.sh "build/$preset"
fi

# Once more with AddressSanitizer and UndefinedBehaviorSanitizer, stopping at the first report.
cmake --preset sanitize -DTALLYRUN_BENCHMARKS=ON -DCMAKE_COMPILE_WARNING_AS_ERROR="$werror"
cmake --build --preset sanitize
ctest --preset sanitize -j "$(nproc)"

# The engine in WebAssembly (em++), its test suite under node, and the web page in Debian's
# Chromium driven by playwright-core, against this build's command line; then the page's
# figures (size, start, response), measured, not judged.
cmake --preset web -DCMAKE_COMPILE_WARNING_AS_ERROR="$werror"
cmake --build --preset web
ctest --preset web
# The locked packages must run on the oldest node supported, checked before they are installed.
node --test web/test/engines.test.mjs
(cd web/test && npm ci --no-audit --no-fund --loglevel=error)
TALLYRUN_ODDS="$PWD/build/$preset/app/odds/tallyrun-odds" node --test web/test/
node bench/web/page_bench.mjs

# The fuzzers, a minute each, and the window's soak over more seeds.
bash fuzz/run.sh
bash scripts/soak.sh "build/$preset"
