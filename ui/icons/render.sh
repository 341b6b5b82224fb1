#!/usr/bin/env bash
# Renders the icon's PNG sizes from tallyrun.svg (needs rsvg-convert, package librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")"
for size in 16 32 48 128 256; do
    rsvg-convert -w "$size" -h "$size" tallyrun.svg -o "tallyrun-$size.png"
done
