#!/usr/bin/env bash
# Builds the libFuzzer targets (tests/fuzz/) in build-fuzz/ and runs each one for the
# given number of seconds (default 60) on a fresh copy of its seeds. Prints, per target,
# the executions per second, the executions in all, the corpus before and after the run
# and the code edges reached. Exits non-zero when any target reports a crash, a leak, a
# timeout, running out of memory or any other sanitizer report; the reproducer and the
# log stay in build-fuzz/fuzz-findings/.
#
#   bash scripts/fuzz.sh          # 60 s per target
#   bash scripts/fuzz.sh 20       # the short run for every change
#
# Replay one finding:  build-fuzz/bin/<target> build-fuzz/fuzz-findings/<target>-crash-...
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-60}"
case "$seconds" in
  '' | *[!0-9]* | 0) echo "usage: $0 [seconds per target, default 60]" >&2; exit 2 ;;
esac

targets=(fuzz_device_list fuzz_progress fuzz_otp_info fuzz_fw_info fuzz_settings)

bash scripts/setup.sh
if [ ! -f build-fuzz/CMakeCache.txt ]; then
  # Debug keeps Qt's own checks (Q_ASSERT in its inline code, such as an index past the
  # end of a QByteArray) in the instrumented code; the option adds -O1.
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -DSTROBIX_FUZZ=ON -DSTROBIX_QT=6 -DCMAKE_BUILD_TYPE=Debug
else
  cmake -S . -B build-fuzz -DSTROBIX_FUZZ=ON -DSTROBIX_QT=6 > /dev/null
fi
cmake --build build-fuzz --parallel "$(nproc)" --target fuzz_targets

findings=$PWD/build-fuzz/fuzz-findings
rm -rf "$findings"
mkdir -p "$findings"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A leak check runs after every input that frees less than it allocates, and it walks the
# whole heap, freed memory in quarantine included. One input's allocations are far
# smaller than 16 MB, so use after free is still caught within an input.
export ASAN_OPTIONS="quarantine_size_mb=16"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/fuzz/lsan.supp:print_suppressions=0"
if symbolizer=$(command -v llvm-symbolizer); then
  export ASAN_SYMBOLIZER_PATH=$symbolizer
fi
# The decoders need no display; should Qt ever want a platform, it gets one without.
export QT_QPA_PLATFORM=offscreen

corpus_size() {
  local files bytes
  files=$(find "$1" -type f | wc -l)
  bytes=$(find "$1" -type f -printf '%s\n' | awk '{s += $1} END {print s + 0}')
  echo "$files files, $bytes bytes"
}

failed=()
report=()
for target in "${targets[@]}"; do
  corpus=$work/$target
  mkdir -p "$corpus"
  if [ -d "tests/fuzz/corpus/$target" ]; then
    cp tests/fuzz/corpus/"$target"/* "$corpus"/
  fi
  python3 tests/fuzz/make_seeds.py "$target" "$corpus"
  before=$(corpus_size "$corpus")
  log=$findings/$target.log

  echo "fuzz: $target for $seconds s on $before"
  status=0
  build-fuzz/bin/"$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$findings/$target-" "$corpus" > "$log" 2>&1 || status=$?

  executions=$(awk '/^stat::number_of_executed_units:/ {print $2}' "$log")
  per_second=$(awk '/^stat::average_exec_per_sec:/ {print $2}' "$log")
  edges=$(grep -Eo 'cov: [0-9]+' "$log" | tail -n 1 | cut -d' ' -f2)
  after=$(corpus_size "$corpus")
  # A report can come without libFuzzer's exit code, from a sanitizer that only warns.
  if [ "$status" -ne 0 ] || grep -Eq 'ERROR: (AddressSanitizer|LeakSanitizer|UndefinedBehaviorSanitizer|libFuzzer)|runtime error:|WARNING: .*Sanitizer' "$log"; then
    failed+=("$target")
    verdict="FAILED (exit $status)"
    echo "fuzz: $target FAILED, exit $status; the report:"
    sed -n '/ERROR:\|runtime error:\|WARNING: .*Sanitizer\|broke its promise\|qFatal/,$p' "$log" | head -n 80
    ls "$findings/$target-"* 2>/dev/null | sed 's/^/fuzz: reproducer /' || true
  else
    verdict=ok
    rm -f "$log"
  fi
  report+=("$(printf '%-17s %9s %12s   %-26s %-28s %6s   %s' "$target" "${per_second:-?}" "${executions:-?}" \
    "$before" "$after" "${edges:-?}" "$verdict")")
done

echo
echo "fuzz: $seconds s per target, $SECONDS s in all with the build"
printf '%-17s %9s %12s   %-26s %-28s %6s   %s\n' target exec/s executions "seeds" "corpus after" edges result
printf '%s\n' "${report[@]}"
if [ ${#failed[@]} -ne 0 ]; then
  echo "fuzz: failed: ${failed[*]} (reproducers and logs in $findings)"
  exit 1
fi
