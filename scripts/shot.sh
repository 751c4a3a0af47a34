# The picture of one situation of the built tool under Xvfb against the simulated unit;
# sourced by take-screenshots.sh and contact-sheet.sh, which set `tool`, `simulator` and
# `out` (the folder of the pictures).
# shot NAME CONFIGURATION STEP...
# Steps, in order: wait:SECONDS, log:TEXT (until the tool's log holds TEXT), click (the
# install button), key:KEY, setup:CONFIGURATION (of the simulated unit), logwindow
# (Ctrl+L, and the picture takes the whole screen).
# SHOT_ENV may name VARIABLE=VALUE pairs for the tool and its simulated dfu-util; SHOT_DPI
# the screen's resolution (96 when not set); SHOT_ARGS more options of the tool.
shot() {
  local name=$1 configuration=$2
  shift 2
  local state tmp
  state=$(mktemp -d) tmp=$(mktemp -d)
  DFU_UTIL_SIMULATOR_STATE=$state "$simulator" --dfu-util-command setup_prepared_config "$configuration" >/dev/null
  # shellcheck disable=SC2086
  env ${SHOT_ENV:-} SHOT_ARGS="${SHOT_ARGS:-}" DFU_UTIL_SIMULATOR_STATE="$state" TMPDIR="$tmp" \
    xvfb-run -a -s "-screen 0 1920x1080x24 -dpi ${SHOT_DPI:-96}" bash -c '
    tool=$1 picture=$2 log=$3 simulator=$4
    shift 4
    # shellcheck disable=SC2086
    "$tool" -s -l ${SHOT_ARGS:-} 2>"$log" &
    pid=$!
    window=$(xdotool search --sync --onlyvisible --classname "^strobix-upgrade\$" | head -n1)
    whole_screen=0
    for step in "$@"; do
      case "$step" in
        wait:*) sleep "${step#wait:}" ;;
        log:*) for _ in $(seq 1200); do grep -q -F -- "${step#log:}" "$log" && break; sleep 0.05; done ;;
        click) xdotool mousemove --window "$window" 332 437 click 1 ;;
        key:*) xdotool windowfocus --sync "$window" key "${step#key:}" ;;
        setup:*) "$simulator" --dfu-util-command setup_prepared_config "${step#setup:}" >/dev/null ;;
        logwindow) xdotool windowfocus --sync "$window" key ctrl+l; sleep 1; whole_screen=1 ;;
      esac
    done
    if [ "$whole_screen" = 1 ]; then import -window root "$picture"; else import -window "$window" "$picture"; fi
    kill "$pid"; wait "$pid" 2>/dev/null || true' \
    _ "$tool" "$out/$name.png" "$tmp/log" "$simulator" "$@"
  # The desktop is black and empty: keep only the windows on it.
  case " $* " in *" logwindow "*) convert "$out/$name.png" -trim +repage "$out/$name.png" ;; esac
  rm -rf "$state" "$tmp"
  echo "screenshots: $out/$name.png"
}
