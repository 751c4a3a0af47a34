#!/usr/bin/env bash
# Sets up, builds and starts the tool against the simulated unit, with the log window.
set -euo pipefail
cd "$(dirname "$0")/.."
run_targets=(strobix-upgrade)
source scripts/prepare-to-run.sh
exec build/bin/strobix-upgrade -s -l "$@"
