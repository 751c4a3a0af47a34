#!/usr/bin/env bash
# Installs every Debian package that building, testing and running the tool need.
# Safe to run again: packages already present are skipped, and apt is not touched
# at all when nothing is missing.
set -euo pipefail

packages=(
  # build: Qt 6 (its state machines are a module of their own, and its Wayland platform
  # a package of its own) and, beside it, Qt 5.15 with its Wayland platform, which the
  # tool still builds with; ccache keeps the second build and rebuilds from compiling the
  # same sources again
  cmake g++ make pkg-config ccache
  qt6-base-dev qt6-base-dev-tools qt6-scxml-dev qt6-wayland
  qtbase5-dev qtbase5-dev-tools qtwayland5
  # the dfu-util (and its libusb) that the tool embeds, and the DfuSe packer
  dfu-util libusb-1.0-0 patchelf
  # build-time generators: firmware image and the branded fonts
  python3 python3-fonttools fonts-inter
  # running the window without a desktop, driving it and looking at it; on X11, and on
  # Wayland under a headless weston (whose weston-screenshooter grabs its screen)
  xvfb xauth imagemagick fontconfig xdotool libx11-dev weston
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
# Translations: lrelease and lupdate with Qt's own translations of its dialogs (Qt 5, then
# Qt 6), msgfmt for the desktop entry and the metainfo, and the faces for Chinese, Japanese
# and Korean.
packages+=(qttools5-dev-tools qttranslations5-l10n qt6-l10n-tools qt6-translations-l10n gettext fonts-noto-cjk)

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
