#!/usr/bin/env bash
# Installs what is missing, builds Tallyrun and opens its window.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
setup_packages build

cmake --preset default -DBUILD_TESTING=OFF
cmake --build --preset default --target tallyrun
exec build/default/app/tallyrun "$@"
