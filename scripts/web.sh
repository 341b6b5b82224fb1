#!/usr/bin/env bash
# Builds the web page (installing what is missing), serves it on this machine and prints its
# address. The page is one file, build/web/web/site/tallyrun.html: it opens from disk as it is,
# and copied with the rest of that folder to any static host, it installs on a phone and starts
# offline. Usage: scripts/web.sh [PORT]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
setup_packages web

cmake --preset web -DBUILD_TESTING=OFF
cmake --build --preset web --target web_page
site=build/web/web/site
port=${1:-8417}
echo "Tallyrun's page: http://127.0.0.1:$port/tallyrun.html (Ctrl+C stops serving)"
echo "The one file: $PWD/$site/tallyrun.html"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$site"
