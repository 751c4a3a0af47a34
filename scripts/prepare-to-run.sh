# Sourced by the scripts that start the tool for a person: sets up, builds, and picks Qt's
# offscreen platform when there is no display, so that the log still shows the tool at work.
bash scripts/setup.sh
bash scripts/build.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "run: no display found; using Qt's offscreen platform (the window is invisible, the log shows the tool at work)"
  export QT_QPA_PLATFORM=offscreen
fi
