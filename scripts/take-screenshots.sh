#!/usr/bin/env bash
# Takes the README's pictures: the built tool under Xvfb against the simulated unit, one
# picture per situation, into docs/ (or the folder given). With --all as well a picture
# of every notice the window can show. Needs Xvfb, xdotool and imagemagick's import.
#   bash scripts/take-screenshots.sh [FOLDER] [--all]
set -euo pipefail
cd "$(dirname "$0")/.."
tool=$PWD/build/bin/strobix-upgrade
simulator=$PWD/simulator/dfu-util_simulator.sh
out=docs all=0
for argument in "$@"; do
  case "$argument" in
    --all) all=1 ;;
    *) out=$argument ;;
  esac
done
mkdir -p "$out"
[ -x "$tool" ] || { echo "screenshots: build first (bash scripts/build.sh)" >&2; exit 1; }

# shellcheck source=scripts/shot.sh
source scripts/shot.sh

shot no-unit no_unit wait:3
shot upgrade-offered default wait:4
shot upgrading default wait:4 click wait:5
shot verified current_fw wait:6
shot differs corrupt_write wait:4 click wait:19
shot other-product other_product wait:4
shot log-window default wait:4 logwindow
# A screen of twice the resolution: the button offered, taken with the keyboard (Return).
SHOT_DPI=192 shot upgrading-2x default wait:4 key:Return wait:3
# The bar following dfu-util.
SHOT_ENV=DFU_UTIL_SIMULATOR_DIALECT=0.11 shot bar-erasing default wait:4 click wait:3
shot bar-reading-back current_fw log:0x08000000:709412 wait:0.7
shot bar-no-answer wedged wait:4 click log:"No answer from the unit" wait:0.5
# Notices: the three the README shows, and with --all every other one.
shot notice-no-access no_access wait:4
shot notice-reconnect no_return wait:4 click log:"Notice: Firmware written" wait:0.5
[ "$all" = 1 ] || exit 0
shot bar-stopped wedged wait:4 click wait:3 key:Escape wait:1
shot notice-two-units two_units wait:4
shot notice-unreadable unreadable wait:4
shot notice-unreadable-serial bad_serial wait:4
shot notice-other-product other_product wait:4
shot notice-blank-record blank_otp wait:4
shot notice-download-failed failing_download wait:4 click wait:8
shot notice-not-checked vanish_readback wait:4 click log:"Notice: The firmware could not be read back" wait:0.3
shot notice-no-answer wedged wait:4 click log:"No answer from the unit" wait:0.5
shot notice-stopped default wait:4 key:Escape wait:1
# Another M30 plugged in right before the click: it is offered the upgrade in turn.
shot notice-unit-changed default wait:4 setup:another_fw_mismatch click wait:1
