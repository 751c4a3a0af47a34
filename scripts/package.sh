#!/usr/bin/env bash
# Sets up, builds and packs the tool as a Debian package:
#   build/strobix-upgrade_<version>_<arch>.deb
# STROBIX_BUILD_DIR names another build directory (default build), BUILD_TYPE another
# build type (default RelWithDebInfo; the package's executable is stripped either way).
# The package is built with Qt 6.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${STROBIX_BUILD_DIR:-build}
bash scripts/setup.sh
STROBIX_BUILD_DIR=$build_dir STROBIX_QT=6 bash scripts/build.sh
(cd "$build_dir" && cpack -G DEB)
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build_dir/CPackConfig.cmake")
package=$build_dir/strobix-upgrade_${version}_$(dpkg --print-architecture).deb
[ -f "$package" ] || { echo "package.sh: $package was not made" >&2; exit 1; }
echo "package.sh: $package"
