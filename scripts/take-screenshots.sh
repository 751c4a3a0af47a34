#!/usr/bin/env bash
# Takes the README's pictures: the built tool under Xvfb against the simulated unit, one
# picture per situation, into docs/ (or the folder given), and one on Wayland, from a
# headless weston's own screen. With --all as well a picture of every notice the window
# can show, and the Wayland pictures at scale 2 and with the upgrade done. Needs Xvfb,
# xdotool, imagemagick's import, weston and weston-screenshooter.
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

# wayland_shot NAME CONFIGURATION SCALE SECONDS
# The tool on a headless weston of its own with a screen at SCALE, grabbed by the
# compositor (weston-screenshooter) SECONDS after the start. Weston takes no made-up
# input, so the situation is one the tool reaches by itself.
wayland_shot() {
  local name=$1 configuration=$2 scale=$3 seconds=$4
  local state runtime backend
  state=$(mktemp -d) runtime=$(mktemp -d)
  DFU_UTIL_SIMULATOR_STATE=$state "$simulator" --dfu-util-command setup_prepared_config "$configuration" >/dev/null
  # weston 10 (Debian 12) names the headless back-end's module and has an option of its
  # own for drawing with the CPU; weston 13 and later name both.
  if [ "$(weston --version | sed -n 's/^weston \([0-9]*\)\..*/\1/p')" -ge 13 ]; then
    backend=(--backend=headless --renderer=pixman)
  else
    backend=(--backend=headless-backend.so --use-pixman)
  fi
  # A plain desktop without the panel and its clock: only the window is to be seen.
  printf '[shell]\npanel-position=none\nbackground-color=0xff2e3436\n' >"$runtime/weston.ini"
  XDG_RUNTIME_DIR=$runtime weston "${backend[@]}" --width=760 --height=600 --scale="$scale" \
    --socket=wayland-shot --config="$runtime/weston.ini" --idle-time=0 --debug >"$runtime/weston.log" 2>&1 &
  local weston_pid=$!
  for _ in $(seq 200); do [ -S "$runtime/wayland-shot" ] && break; sleep 0.05; done
  env -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=wayland-shot QT_QPA_PLATFORM=wayland \
    DFU_UTIL_SIMULATOR_STATE="$state" TMPDIR="$runtime" "$tool" -s 2>"$runtime/log" &
  local tool_pid=$!
  sleep "$seconds"
  mkdir "$runtime/grab"
  (cd "$runtime/grab" && XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=wayland-shot XDG_PICTURES_DIR=$PWD \
     weston-screenshooter)
  mv "$runtime"/grab/*.png "$out/$name.png"
  kill "$tool_pid"; wait "$tool_pid" 2>/dev/null || true
  kill "$weston_pid"; wait "$weston_pid" 2>/dev/null || true
  rm -rf "$state" "$runtime"
  echo "screenshots: $out/$name.png"
}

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
# Right to left: the window in Arabic, writing the firmware.
SHOT_ARGS="--language ar" shot window-ar default wait:4 click wait:6
# Notices: the three the README shows, and with --all every other one.
shot notice-no-access no_access wait:4
shot notice-reconnect no_return wait:4 click log:"Notice: Firmware written" wait:0.5
# On Wayland: the upgrade offered; with --all also on a screen of scale 2, and a unit
# that already has the carried firmware, read back and verified.
wayland_shot wayland default 1 4
[ "$all" = 1 ] || exit 0
wayland_shot wayland-2x default 2 4
wayland_shot wayland-done current_fw 1 6
wayland_shot wayland-done-2x current_fw 2 6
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
