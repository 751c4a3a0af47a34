# Sourced by the scripts that start the tool for a person: sets up, builds the programs
# they name in run_targets (the tool and what it needs, not the tests), and picks Qt's
# offscreen platform when there is no display, so that the log still shows the tool at work.
# Without the tests, which need more than running does (test.sh builds them again), unless
# a program in run_targets is one of them: then run_needs_tests=1.
if [ "${run_needs_tests:-0}" = 1 ]; then
  bash scripts/setup.sh
  STROBIX_TARGETS="${run_targets[*]}" bash scripts/build.sh
else
  bash scripts/setup.sh run
  STROBIX_TESTS=OFF STROBIX_TARGETS="${run_targets[*]}" bash scripts/build.sh
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "run: no display found; using Qt's offscreen platform (the window is invisible, the log shows the tool at work)"
  export QT_QPA_PLATFORM=offscreen
fi
