#!/usr/bin/env bash
# Sets up, builds and starts the tool in real-device mode against an emulated unit: the
# tool's own dfu-util 0.11 and libusb talk to an STM32 bootloader on a umockdev test bed
# that erases, writes and reads as fast as a real one, leaves its bootloader after the
# write and comes back into it by itself a few seconds later. With the log window.
set -euo pipefail
cd "$(dirname "$0")/.."
run_targets=(strobix-upgrade emulated-unit)
run_needs_tests=1
source scripts/prepare-to-run.sh
exec build/bin/emulated-unit --time-scale 1 --come-back-after "${COME_BACK_MS:-4000}" -- build/bin/strobix-upgrade -l "$@"
