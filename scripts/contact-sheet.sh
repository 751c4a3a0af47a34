#!/usr/bin/env bash
# Renders the window in every language the tool carries onto one contact sheet: the built
# tool under Xvfb against the simulated unit, forced into each language with --language,
# in two situations each (a notice above the steps, and the bar while the unit is erased),
# put together by imagemagick's montage into build/contact-sheet.png. With --docs the
# notice of each language also goes, smaller, into docs/contact-sheet.png, which the
# README shows. Needs Xvfb, xdotool and imagemagick.
#   bash scripts/contact-sheet.sh [--docs]
set -euo pipefail
cd "$(dirname "$0")/.."
tool=$PWD/build/bin/strobix-upgrade
simulator=$PWD/simulator/dfu-util_simulator.sh
out=build/contact-sheet
[ -x "$tool" ] || { echo "contact sheet: build first (bash scripts/build.sh)" >&2; exit 1; }
mkdir -p "$out"

# shellcheck source=scripts/shot.sh
source scripts/shot.sh

mapfile -t languages < <(echo en; cat translations/desktop/LINGUAS)
for language in "${languages[@]}"; do
  SHOT_ARGS="--language $language" shot "$language-notice" no_access wait:4
  SHOT_ARGS="--language $language" SHOT_ENV=DFU_UTIL_SIMULATOR_DIALECT=0.11 \
    shot "$language-bar" default wait:4 click wait:3
done

tiles=()
for language in "${languages[@]}"; do tiles+=("$out/$language-notice.png" "$out/$language-bar.png"); done
montage -label '%t' -pointsize 16 -background '#202020' -fill white \
  -tile 4x -geometry +6+6 "${tiles[@]}" build/contact-sheet.png
echo "contact sheet: build/contact-sheet.png"

if [ "${1:-}" = --docs ]; then
  notices=()
  for language in "${languages[@]}"; do notices+=("$out/$language-notice.png"); done
  montage -label '%t' -pointsize 11 -background '#202020' -fill white \
    -resize 50% -tile 5x -geometry +3+3 "${notices[@]}" -depth 8 -colors 128 PNG8:docs/contact-sheet.png
  echo "contact sheet: docs/contact-sheet.png"
fi
