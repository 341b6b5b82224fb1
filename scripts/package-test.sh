#!/usr/bin/env bash
# Builds the Debian package from a configured build folder, installs it with apt, starts the
# installed program under Xvfb until its window shows, then removes the package again.
# Usage: package-test.sh BUILD_DIR
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
source scripts/xvfb.sh
build=$1

(cd "$build" && cpack -B package)
deb=$(ls "$build"/package/tallyrun_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
grep -q 'fonts-liberation2' <<<"$depends" || { echo "the package does not bring its font: $depends"; exit 1; }
as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$(realpath "$deb")"
cleanup() {
    kill "${app:-}" "${xvfb_pid:-}" 2>/dev/null || true
    as_root env DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq tallyrun >/dev/null
}
trap cleanup EXIT

start_xvfb
/usr/bin/tallyrun &
app=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name 'Tallyrun')
echo "installed $(basename "$deb"): window $window '$(xdotool getwindowname "$window")' shown"
# The command line came with it, and needs no display.
odds=$(printf '1 $20\n2 $40\n' | env -u DISPLAY /usr/bin/tallyrun-odds --leg1 8.40 --format tsv)
grep -q $'^1\t\$20\t1.14$' <<<"$odds" || { echo "tallyrun-odds printed: $odds"; exit 1; }
echo "installed tallyrun-odds projects: $(tr '\n\t' '; ' <<<"$odds")"
