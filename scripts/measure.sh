#!/usr/bin/env bash
# Prints figures of the built tool (build first: bash scripts/build.sh):
#   - time from start to the window shown, and peak memory by then, beside the same for a
#     bare Qt window of the same Qt and build flags (tools/bare_window), empty and with one
#     line of text, on Qt 6 (build/) and on Qt 5 (build-qt5/, when built), and where the
#     tool's start-up time goes,
#   - CPU share while it scans with no unit: the tool itself, and its dfu-util -l runs,
#   - peak memory,
#   - one simulated upgrade in fast mode from the click to the verdict, against the sum
#     of the same dfu-util runs made directly, and what the tool adds to them,
#   - the same for one upgrade in real-device mode against the emulated unit (the tool's
#     own dfu-util 0.11 and libusb; the unit as fast as possible, back 1 s after leaving).
# Runs the tool under its own Xvfb; needs Xvfb and xdotool (scripts/setup.sh installs them).
set -euo pipefail
cd "$(dirname "$0")/.."
tool=$PWD/build/bin/strobix-upgrade
simulator=$PWD/simulator/dfu-util_simulator.sh
title="Strobix Firmware Upgrade Tool"
scan_seconds=${SCAN_SECONDS:-20}
startup_runs=${STARTUP_RUNS:-9}
[ -x "$tool" ] || { echo "measure: no $tool; build first (bash scripts/build.sh)" >&2; exit 1; }

work=$(mktemp -d)
xvfb_pid="" tool_pid=""
cleanup() {
  [ -n "$tool_pid" ] && kill "$tool_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x800x24 -dpi 96 -noreset -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"

now_ms() { local micro=${EPOCHREALTIME/[.,]/}; echo $((10#$micro / 1000)); }
# Seconds since the tool's start at the first log line that contains $1.
log_time() { grep -m1 -F -- "$1" "$work/log" | awk '{print $1}'; }
wait_for_log() {
  for _ in $(seq 600); do grep -q -F -- "$1" "$work/log" 2>/dev/null && return 0; sleep 0.05; done
  echo "measure: the tool never logged '$1'" >&2; exit 1
}
# CPU ticks of the process itself, and of the children it has waited for (its dfu-util runs).
own_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
child_ticks() { awk '{print $16 + $17}' "/proc/$1/stat"; }
peak_kib() { awk '/^VmHWM:/ {print $2}' "/proc/$1/status"; }

start_tool() {
  mkdir -p "$work/tmp"
  : >"$work/log"
  env TMPDIR="$work/tmp" QT_MESSAGE_PATTERN='%{time process} %{message}' "$@" "$tool" "${tool_args[@]}" \
    2>"$work/log" >/dev/null &
  tool_pid=$!
}
stop_tool() {
  kill "$tool_pid" 2>/dev/null || true
  wait "$tool_pid" 2>/dev/null || true
  tool_pid=""
  rm -rf "$work/tmp"
}

# Milliseconds from the launch until a window of this title is mapped, as the X server
# tells anyone who asks, and the program's peak memory a second later; the program is then
# ended. Both programs are found the same way, so the polling costs them alike.
startup_run() {
  local title=$1 launched shown kib
  shift
  mkdir -p "$work/tmp"
  launched=$(now_ms)
  env TMPDIR="$work/tmp" "$@" >/dev/null 2>&1 &
  tool_pid=$!
  until xdotool search --onlyvisible --name "^$title\$" >/dev/null 2>&1; do
    [ $(($(now_ms) - launched)) -lt 20000 ] || { echo "measure: no window '$title' within 20 s" >&2; exit 1; }
    sleep 0.002
  done
  shown=$(now_ms)
  sleep 1
  kib=$(peak_kib "$tool_pid")
  stop_tool
  echo "$((shown - launched)) $kib"
}
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# Start-up, for the build of each Qt version that is there: the tool beside a bare Qt
# window of the same Qt and build flags, and beside the same window with one line of text,
# which also pays for the font set-up every window with words needs; then where the
# tool's own time goes, from its log (the fastest of the runs at each step).
startup_steps=(
  "Load/set default font|fonts loaded"
  "Will use|log sink made"
  "Changing file permissions|private directory and extraction"
  "Result of execution test|dfu-util -V"
  "Desired (embedded)|carried firmware read"
  "SM_A created|settings and window built"
  "Starting sm_A|window shown, event loop running"
)
startup_figures() {
  local dir=$1 qt=$2 tool=$PWD/$1/bin/strobix-upgrade bare=$PWD/$1/tools/bare_window/bare-window
  if [ ! -x "$tool" ] || [ ! -x "$bare" ]; then
    echo "== start-up on $qt: not built ($dir)"
    return
  fi
  echo "== start-up on $qt: the tool beside a bare Qt window (median of $startup_runs runs each, taken in turns)"
  : >"$work/startup-tool" && : >"$work/startup-bare" && : >"$work/startup-text" && : >"$work/steps"
  for _ in $(seq "$startup_runs"); do
    startup_run "$title" "$tool" >>"$work/startup-tool"
    startup_run "Bare Qt window" "$bare" >>"$work/startup-bare"
    startup_run "Bare Qt window" "$bare" --text >>"$work/startup-text"
    mkdir -p "$work/tmp"
    TMPDIR="$work/tmp" QT_MESSAGE_PATTERN='%{time process}|%{message}' timeout 2 "$tool" 2>"$work/steps-log" >/dev/null || true
    rm -rf "$work/tmp"
    for step in "${startup_steps[@]}"; do
      grep -m1 -F "|${step%%|*}" "$work/steps-log" | awk -F'|' -v s="${step#*|}" '{ print s "|" $1 * 1000 }'
    done >>"$work/steps"
  done
  local tool_ms bare_ms text_ms tool_min bare_min text_min tool_kib bare_kib
  tool_ms=$(awk '{print $1}' "$work/startup-tool" | median) bare_ms=$(awk '{print $1}' "$work/startup-bare" | median)
  text_ms=$(awk '{print $1}' "$work/startup-text" | median)
  tool_min=$(awk '{print $1}' "$work/startup-tool" | sort -n | head -n1)
  bare_min=$(awk '{print $1}' "$work/startup-bare" | sort -n | head -n1)
  text_min=$(awk '{print $1}' "$work/startup-text" | sort -n | head -n1)
  tool_kib=$(awk '{print $2}' "$work/startup-tool" | median) bare_kib=$(awk '{print $2}' "$work/startup-bare" | median)
  ratio() { awk -v t="$1" -v b="$2" 'BEGIN { printf "%.2f", t / b }'; }
  echo "window shown after        tool $tool_ms ms, bare Qt window $bare_ms ms ($(ratio "$tool_ms" "$bare_ms") x)," \
    "bare window with a line of text $text_ms ms ($(ratio "$tool_ms" "$text_ms") x)"
  # The fastest run is what start-up costs on a quiet machine; the median adds what other
  # work on the machine makes it wait.
  echo "  fastest run             tool $tool_min ms, bare $bare_min ms ($(ratio "$tool_min" "$bare_min") x)," \
    "with text $text_min ms ($(ratio "$tool_min" "$text_min") x)"
  echo "  every run (ms)          tool $(awk '{printf "%s ", $1}' "$work/startup-tool")"
  echo "                          bare $(awk '{printf "%s ", $1}' "$work/startup-bare")"
  echo "                          text $(awk '{printf "%s ", $1}' "$work/startup-text")"
  echo "peak memory by then       tool $((tool_kib / 1024)) MiB, bare Qt window $((bare_kib / 1024)) MiB (VmHWM)"
  echo "the tool's steps, ms after its options were read (fastest run at each step):"
  for step in "${startup_steps[@]}"; do
    awk -F'|' -v s="${step#*|}" '$1 == s { if (best == "" || $2 < best) best = $2 } END { printf "  %-36s %5.1f\n", s, best }' "$work/steps"
  done
}
startup_figures build "Qt 6"
startup_figures build-qt5 "Qt 5"

echo "== scanning with no unit (real dfu-util, ${scan_seconds} s)"
tool_args=()
start_tool
wait_for_log "Starting sm_A"
sleep 2
own0=$(own_ticks "$tool_pid") children0=$(child_ticks "$tool_pid") t0=$(now_ms)
sleep "$scan_seconds"
own1=$(own_ticks "$tool_pid") children1=$(child_ticks "$tool_pid") t1=$(now_ms)
hz=$(getconf CLK_TCK)
awk -v own=$((own1 - own0)) -v children=$((children1 - children0)) -v hz="$hz" -v ms=$((t1 - t0)) 'BEGIN {
  s = ms / 1000
  printf "CPU while scanning        %.1f %% of one core in all\n", 100 * (own + children) / hz / s
  printf "  the tool itself         %.1f %%\n", 100 * own / hz / s
  printf "  its dfu-util -l runs    %.1f %%\n", 100 * children / hz / s }'
echo "peak memory (VmHWM)       $(($(peak_kib "$tool_pid") / 1024)) MiB"
stop_tool

echo "== one simulated upgrade, fast mode"
export DFU_UTIL_SIMULATOR_STATE="$work/unit"
"$simulator" --dfu-util-command setup_prepared_config default >/dev/null
tool_args=(-s)
start_tool DFU_UTIL_SIMULATOR_FAST=1
wait_for_log "SM_B: entered B2"
window=$(xdotool search --sync --name "^$title\$" | head -n1)
# The install button's middle, in window coordinates.
xdotool mousemove --window "$window" 332 437 click 1
wait_for_log "SM_B: /sig_FwMatches"
clicked=$(log_time "Install clicked") verdict=$(log_time "SM_B: /sig_FwMatches")
awk -v a="$clicked" -v b="$verdict" 'BEGIN { printf "tool: click to verdict    %.2f s\n", b - a }'
echo "peak memory (VmHWM)       $(($(peak_kib "$tool_pid") / 1024)) MiB"
image=$(find "$work/tmp" -name firmware.bin | head -n1)
cp "$image" "$work/firmware.bin"
stop_tool

# The same dfu-util runs, made directly one after the other.
"$simulator" --dfu-util-command setup_prepared_config default >/dev/null
run() { "$simulator" --dfu-util-command "$1" --fast-progress "${@:2}" >/dev/null 2>&1; }
rm -f "$work"/*.out
t0=$(now_ms)
run download_FW -d 0483 -a 0 -s 0x08000000:leave -D "$work/firmware.bin"
t1=$(now_ms)
until "$simulator" --dfu-util-command list --fast-progress -d 0483 -l | grep -q '^Found DFU'; do sleep 0.02; done
t2=$(now_ms)
run list -d 0483 -l
run upload_OTP -d 0483 -a 2 -s 0x1FFF7800:512 -U "$work/otp.out"
run upload_FW -d 0483 -a 0 -s 0x08000000:2048 -U "$work/info.out"
run upload_FW -d 0483 -a 0 -s "0x08000000:$(stat -c %s "$work/firmware.bin")" -U "$work/flash.out"
t3=$(now_ms)
runs=$(( (t1 - t0) + (t3 - t2) )) away=$((t2 - t1))
awk -v r="$runs" -v a="$away" -v c="$clicked" -v v="$verdict" 'BEGIN {
  printf "direct: dfu-util runs     %.2f s (download, list, three read-outs)\n", r / 1000
  printf "        unit away         %.2f s (after leave, until listed again)\n", a / 1000
  printf "        together          %.2f s\n", (r + a) / 1000
  printf "added by the tool         %.2f s\n", (v - c) - (r + a) / 1000 }'
echo "What the tool adds is its rhythm: a scan every 0.5 s while no unit is there, so the"
echo "returning unit is seen up to half a second late, and the scans and reads it makes."

echo "== one upgrade against the emulated unit (real-device mode, its own dfu-util 0.11; fastest of ${EMULATED_RUNS:=3})"
emulated=$PWD/build/bin/emulated-unit
come_back_ms=${EMULATED_COME_BACK_MS:-1000}
tool_args=()
tool_best=""
for _ in $(seq "$EMULATED_RUNS"); do
  start_tool "$emulated" --come-back-after "$come_back_ms" --
  wait_for_log "SM_B: entered B2"
  window=$(xdotool search --sync --name "^$title\$" | head -n1)
  xdotool mousemove --window "$window" 332 437 click 1
  wait_for_log "SM_B: /sig_FwMatches"
  took=$(awk -v a="$(log_time "Install clicked")" -v b="$(log_time "SM_B: /sig_FwMatches")" \
    'BEGIN { printf "%d", (b - a) * 1000 }')
  # The direct runs use the very dfu-util and libusb the tool extracted.
  extracted=$(dirname "$(find "$work/tmp" -name dfu-util | head -n1)")
  mkdir -p "$work/embedded"
  cp "$extracted"/dfu-util "$extracted"/libusb* "$work/embedded/"
  stop_tool
  if [ -z "$tool_best" ] || [ "$took" -lt "$tool_best" ]; then tool_best=$took; fi
done
awk -v t="$tool_best" 'BEGIN { printf "tool: click to verdict    %.2f s\n", t / 1000 }'

# The same dfu-util runs against a unit of the same kind, made directly.
cat >"$work/direct.sh" <<'RUNS'
set -eu
dfu_util=$1 image=$2 work=$3
now_ms() { local micro=${EPOCHREALTIME/[.,]/}; echo $((10#$micro / 1000)); }
run() { "$dfu_util" "$@" >/dev/null 2>&1; }
t0=$(now_ms)
run -d 0483 -a 0 -s 0x08000000:leave -D "$image"
t1=$(now_ms)
until "$dfu_util" -d 0483 -l 2>/dev/null | grep -q '^Found DFU'; do sleep 0.02; done
t2=$(now_ms)
run -d 0483 -l
rm -f "$work"/*.out
run -d 0483 -a 2 -s 0x1FFF7800:512 -U "$work/otp.out"
run -d 0483 -a 0 -s 0x08000000:2048 -U "$work/info.out"
run -d 0483 -a 0 -s "0x08000000:$(stat -c %s "$image")" -U "$work/flash.out"
t3=$(now_ms)
cmp -s "$image" "$work/flash.out" || echo "measure: the direct read-back differs" >&2
echo "$(( (t1 - t0) + (t3 - t2) )) $((t2 - t1))"
RUNS
runs="" away=""
for _ in $(seq "$EMULATED_RUNS"); do
  read -r r a < <("$emulated" --come-back-after "$come_back_ms" -- bash "$work/direct.sh" "$work/embedded/dfu-util" \
    "$work/firmware.bin" "$work" 2>/dev/null)
  if [ -z "$runs" ] || [ $((r + a)) -lt $((runs + away)) ]; then runs=$r away=$a; fi
done
awk -v r="$runs" -v a="$away" -v t="$tool_best" 'BEGIN {
  printf "direct: dfu-util runs     %.2f s (download, list, three read-outs)\n", r / 1000
  printf "        unit away         %.2f s (after leave, until listed again)\n", a / 1000
  printf "        together          %.2f s\n", (r + a) / 1000
  printf "added by the tool         %.2f s\n", (t - r - a) / 1000 }'
echo "Against the emulated unit every USB request of dfu-util goes through umockdev's socket:"
echo "the download's 2000 small requests take about a second even with the unit at full speed."
