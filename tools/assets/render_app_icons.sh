#!/usr/bin/env bash
# Renders the application icon's PNG sizes for the hicolor theme from its SVG (needs
# rsvg-convert from librsvg2-bin). The PNGs are committed, so a build needs neither.
set -euo pipefail
dir="$(cd "$(dirname "$0")/../.." && pwd)/packaging/icons"
for size in 16 24 32 48 64 128 256 512; do
  rsvg-convert -w "$size" -h "$size" "$dir/kestrand.svg" -o "$dir/png/kestrand_${size}.png"
done
