#!/usr/bin/env bash
# Checks of the Debian package that tests/packaging/CMakeLists.txt runs as CTest cases.
#
#   check_package.sh build    BUILD_DIR PACKAGE_DIR VERSION
#   check_package.sh contents PACKAGE_DIR SOURCE_DIR BUILD_DIR VERSION "QT_PACKAGE..."
#   check_package.sh lintian  PACKAGE_DIR
#   check_package.sh metadata PACKAGE_DIR
set -euo pipefail

fail() {
  printf 'FAIL: %s\n' "$*" >&2
  exit 1
}

# The one package in PACKAGE_DIR.
the_package() {
  local found=("$1"/*.deb)
  [ ${#found[@]} -eq 1 ] && [ -f "${found[0]}" ] || fail "expected one package in $1, found: ${found[*]}"
  printf '%s' "${found[0]}"
}

# A fresh directory holding the package unpacked; removed when the check ends.
unpack() {
  root=$(mktemp -d)
  trap 'rm -rf "$root"' EXIT
  dpkg-deb -x "$1" "$root"
}

# CPack, as scripts/package.sh runs it, but into a directory of the tests' own.
check_build() {
  local build_dir=$1 package_dir=$2 version=$3 expected
  rm -rf "$package_dir"
  mkdir -p "$package_dir"
  cpack --config "$build_dir/CPackConfig.cmake" -G DEB -B "$package_dir"
  expected=strobix-upgrade_${version}_$(dpkg --print-architecture).deb
  [ "$(basename "$(the_package "$package_dir")")" = "$expected" ] || fail "the package is not named $expected"
}

check_contents() {
  local package source_dir=$2 build_dir=$3 version=$4 qt_packages=$5 listing expected_entries entry
  package=$(the_package "$1")
  listing=$(dpkg-deb -c "$package")
  printf '%s\n' "$listing"

  # Exactly the expected files and the directories that hold them: nothing else from
  # the build tree, no empty directory.
  expected_entries=$(
    while read -r entry; do
      while [ "$entry" != . ]; do
        printf '%s\n' "$entry"
        entry=$(dirname "$entry")
      done
    done <"$source_dir/tests/packaging/expected_contents.txt" | sort -u)
  diff <(printf '%s\n' "$expected_entries") \
       <(awk '$6 != "./" { sub(/^\.\//, "", $6); sub(/\/$/, "", $6); print $6 }' <<<"$listing" | sort) \
    || fail "the package's files differ from tests/packaging/expected_contents.txt (< expected, > found)"

  # Owned by root, and only the two programs executable.
  awk '$2 != "root/root" { print "not root/root: " $6; bad = 1 } END { exit bad }' <<<"$listing" \
    || fail "files not owned by root"
  diff <(printf '%s\n' ./usr/bin/strobix-upgrade ./usr/share/strobix-upgrade/dfu-util_simulator.sh) \
       <(awk '$1 ~ /^-..x/ { print $6 }' <<<"$listing" | sort) \
    || fail "executable files differ (< expected, > found)"

  # The control data: dependencies worked out from the executable, none on dfu-util or
  # libusb (they travel inside it), and the version of the build.
  local depends
  depends=$(dpkg-deb -f "$package" Depends)
  printf 'Depends: %s\n' "$depends"
  [[ "$depends" == *libc6* ]] || fail "Depends lacks the executable's libraries"
  local qt_package
  for qt_package in $qt_packages; do
    [[ "$depends" == *"$qt_package"* ]] || fail "Depends lacks $qt_package, a library of the Qt the tool is built with"
  done
  [[ "$depends" != *dfu-util* && "$depends" != *libusb* ]] || fail "Depends names the embedded dfu-util or libusb"
  [ "$(dpkg-deb -f "$package" Version)" = "$version" ] || fail "version is not $version"
  [ "$(dpkg-deb -f "$package" Architecture)" = "$(dpkg --print-architecture)" ] || fail "wrong architecture"

  unpack "$package"
  # The installed rule and simulator are the ones in the repository.
  cmp "$source_dir/linux/60-strobix-upgrade.rules" "$root/usr/lib/udev/rules.d/60-strobix-upgrade.rules"
  cmp "$source_dir/simulator/dfu-util_simulator.sh" "$root/usr/share/strobix-upgrade/dfu-util_simulator.sh"
  # Compressed as Debian wants it (gzip -9n: no name, no time stamp).
  local gz
  for gz in usr/share/man/man1/strobix-upgrade.1.gz usr/share/doc/strobix-upgrade/changelog.gz; do
    gzip -t "$root/$gz"
    [ "$(od -An -tx1 -j3 -N5 "$root/$gz" | tr -d ' ')" = 0000000000 ] || fail "$gz carries a name or a time stamp"
  done
  # No text file names the machine it was built on.
  if grep -rlI -e "$source_dir" -e "$build_dir" "$root"; then
    fail "files above name the source or build directory"
  fi
  printf 'contents: as expected\n'
}

check_lintian() {
  local package
  package=$(the_package "$1")
  # Everything, overridden tags too, so that the log shows what is left and why; the
  # check fails on any error or warning that no override names.
  lintian --display-info --display-experimental --pedantic --show-overrides --fail-on error,warning "$package"
}

# appstreamcli's findings (lines "E: ", "W: ", "I: ", "P: ") in its output. AppStream 1.0
# made <developer> the place of the developer's name and deprecated <developer_name>;
# Debian 12's appstreamcli (0.16) predates the tag and calls it unknown: on a validator
# before 1.0 that one finding is not a fault, every other one is.
appstream_findings() {
  local major
  major=$(appstreamcli --version | grep -Eo '[0-9]+\.[0-9]+' | head -n 1)
  major=${major%%.*}
  grep '^[EWIP]:' <<<"$1" | if [ "$major" -lt 1 ]; then grep -v ': unknown-tag developer$'; else cat; fi || true
}

check_metadata() {
  unpack "$(the_package "$1")"
  local desktop metainfo out
  desktop=$(echo "$root"/usr/share/applications/*.desktop)
  metainfo=$(echo "$root"/usr/share/metainfo/*.metainfo.xml)

  out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $out"
  [ -z "$out" ] || fail "desktop-file-validate: $out"
  printf 'desktop-file-validate %s: clean\n' "${desktop#"$root"}"

  # Plain, and across the whole tree (desktop entry, metadata and icons agree).
  out=$(appstreamcli validate --no-net --pedantic "$metainfo" 2>&1) || fail "appstreamcli validate: $out"
  printf '%s\n' "$out"
  [ -z "$(appstream_findings "$out")" ] || fail "appstreamcli validate: $out"
  out=$(appstreamcli validate-tree --no-net --pedantic "$root" 2>&1) || fail "appstreamcli validate-tree: $out"
  printf '%s\n' "$out"
  [ -z "$(appstream_findings "$out")" ] || fail "appstreamcli validate-tree: $out"

  # The entry starts the installed executable and shows the installed icon.
  local id
  id=$(basename "$desktop" .desktop)
  grep -qx "Exec=strobix-upgrade" "$desktop" || fail "Exec is not the installed strobix-upgrade"
  [ -x "$root/usr/bin/strobix-upgrade" ] || fail "no executable usr/bin/strobix-upgrade"
  grep -qx "Icon=$id" "$desktop" || fail "Icon is not $id"
  grep -q "<id>$id</id>" "$metainfo" || fail "the metadata's id is not $id"
  # In the user's language too: a language written in Latin letters and one that is not.
  local language
  for language in de ja; do
    grep -q "^Name\[$language\]=" "$desktop" || fail "the desktop entry has no Name in $language"
    grep -q "^Comment\[$language\]=" "$desktop" || fail "the desktop entry has no Comment in $language"
    grep -q "<summary xml:lang=\"$language\">" "$metainfo" || fail "the metadata has no summary in $language"
    grep -q "<p xml:lang=\"$language\">" "$metainfo" || fail "the metadata has no description in $language"
  done
  local size
  for size in 48 128 256; do
    [ "$(identify -format '%wx%h' "$root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png")" = "${size}x${size}" ] \
      || fail "the ${size} px icon is not ${size}x${size}"
  done
  printf 'metadata: clean\n'
}

what=$1
shift
"check_$what" "$@"
