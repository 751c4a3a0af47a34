#!/usr/bin/env bash
# Configures and builds with Qt 6 into build/ (the executable is build/bin/strobix-upgrade).
#   STROBIX_QT=5            builds with Qt 5.15 instead (with STROBIX_BUILD_DIR, say build-qt5)
#   STROBIX_BUILD_DIR=DIR   another build directory
#   STROBIX_TARGETS="T..."  only these targets and what they need (default: everything)
#   STROBIX_TESTS=OFF       without the tests (their tools need not be installed)
# Arguments go to CMake's configure step.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${STROBIX_BUILD_DIR:-build}
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" -DSTROBIX_QT="${STROBIX_QT:-6}" \
  -DSTROBIX_TESTS="${STROBIX_TESTS:-ON}" "$@"
targets=()
for target in ${STROBIX_TARGETS:-}; do
  targets+=(--target "$target")
done
cmake --build "$build_dir" --parallel "$(nproc)" "${targets[@]}"
