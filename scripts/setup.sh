#!/usr/bin/env bash
# Installs every Debian package that building, testing and running the tool need; with
# `run`, only what building and running it need.
# Safe to run again: packages already present are skipped, and apt is not touched
# at all when nothing is missing.
set -euo pipefail

# What building and running the tool need; `setup.sh run` installs only these, so that
# a newcomer's first command sees the window soon.
run_packages=(
  # build: Qt 6 (its state machines are a module of their own, its Wayland platform a
  # package of its own); ccache keeps rebuilds from compiling the same sources again
  cmake g++ make pkg-config ccache
  qt6-base-dev qt6-base-dev-tools qt6-scxml-dev qt6-wayland
  # the dfu-util (and its libusb) that the tool embeds, and the DfuSe packer
  dfu-util libusb-1.0-0 patchelf
  # build-time generators: firmware image and the branded fonts
  python3 python3-fonttools fonts-inter fontconfig
  # translations: lrelease with Qt's own translations of its dialogs, msgfmt for the
  # desktop entry and the metainfo, and the faces for the scripts the Strobix face lacks:
  # Chinese, Japanese and Korean; Arabic, Thai and Devanagari; Hebrew
  qt6-l10n-tools qt6-translations-l10n gettext fonts-noto-cjk fonts-noto-ui-core fonts-noto-core
)
# And what the tests need besides.
test_packages=(
  # Qt 5.15 with its Wayland platform and its translation tools, which the tool still
  # builds with and is tested on
  qtbase5-dev qtbase5-dev-tools qtwayland5 qttools5-dev-tools qttranslations5-l10n
  # running the window without a desktop, driving it and looking at it; on X11, and on
  # Wayland under a headless weston (whose weston-screenshooter grabs its screen)
  xvfb xauth imagemagick xdotool libx11-dev weston
  # fuzzing: clang with libFuzzer and the sanitizers' runtimes, llvm-symbolizer for their
  # reports; the release's default version (14 on Debian 12, 19 on Debian 13)
  clang libclang-rt-dev llvm
  # the Debian package: CPack's dependency list (dpkg-shlibdeps, file) and its checks
  dpkg-dev file lintian desktop-file-utils appstream
  # the one code style
  clang-format
  # what a screen reader hears: a session bus, the accessibility bus and a listener on it;
  # and what a person hears: Orca speaking through speech-dispatcher, under a window manager
  dbus-daemon dbus-bin at-spi2-core python3-pyatspi x11-utils
  orca speech-dispatcher speech-dispatcher-espeak-ng openbox
  # the emulated unit: a USB test bed that the real dfu-util and libusb talk to
  umockdev libumockdev-dev
)
case "${1:-all}" in
  run) packages=("${run_packages[@]}") ;;
  all) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
  *) echo "usage: $0 [run|all]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: all ${#packages[@]} packages present"
  exit 0
fi

echo "setup: installing ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
"${sudo_cmd[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
