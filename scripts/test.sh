#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite: the code style, every test program with
# Qt 6 and again with Qt 5.15, the worker and the upgrade machine under ThreadSanitizer,
# every test program again under AddressSanitizer and UndefinedBehaviorSanitizer, and a
# short run of every fuzz target; the sanitizer and fuzz runs use Qt 6 alone.
set -euo pipefail
cd "$(dirname "$0")/.."
# The tests read the tool's English words, whatever the language of the desktop they run
# on; the tests of the language choice set the language variables themselves.
export LANGUAGE=en
bash scripts/setup.sh
bash scripts/check-format.sh
bash scripts/build.sh
(cd build && ctest --output-on-failure --timeout 600 --parallel 2 "$@")

# The same suite built with Qt 5.15, which the tool keeps building with from the same source.
if [ "${STROBIX_SKIP_QT5:-0}" != 1 ]; then
  STROBIX_QT=5 STROBIX_BUILD_DIR=build-qt5 bash scripts/build.sh
  (cd build-qt5 && ctest --output-on-failure --timeout 600 --parallel 2 "$@")
fi

# The worker thread and the upgrade machine once more, under ThreadSanitizer. Qt itself
# is not instrumented; tests/tsan.supp names its libraries and nothing else. Qt 6 starts
# dfu-util from a child that shares the tool's memory until it replaces itself (clone with
# CLONE_VM and CLONE_VFORK); ThreadSanitizer takes that for a fork of a process with
# threads and ends the program ("starting new threads after multi-threaded fork is not
# supported"); die_after_fork=0 lets it go on. Built with Qt 5.15: ThreadSanitizer does not
# see how Qt 6.11's threads end, so it took finished threads for leaked ones and then failed
# its own check when a new thread got the id of one of them (Debian testing, gcc 16).
if [ "${STROBIX_SKIP_TSAN:-0}" != 1 ]; then
  cmake -S . -B build-tsan -DSTROBIX_TSAN=ON -DSTROBIX_QT=5 -DCMAKE_BUILD_TYPE=RelWithDebInfo
  cmake --build build-tsan --parallel "$(nproc)" --target test_sm_a test_sm_b
  (cd build-tsan && TSAN_OPTIONS="suppressions=$PWD/../tests/tsan.supp halt_on_error=1 exitcode=66 die_after_fork=0" \
     ctest --output-on-failure --timeout 600 -R '^test_sm_')
fi

# Every test program once more, built with AddressSanitizer and UndefinedBehaviorSanitizer:
# a memory error, a leak or an undefined operation fails the program that makes it. The
# package tests are left out: a package is built from the ordinary build. So is what Orca
# says: it is judged by when words come, as a person hears them, and a tool slowed several
# times by the sanitizers is no tool a person runs; the bus test covers the same code. Qt
# is built without frame pointers, so only the slow unwinder names the library a leak
# comes from.
if [ "${STROBIX_SKIP_ASAN:-0}" != 1 ]; then
  cmake -S . -B build-asan -DSTROBIX_ASAN=ON -DSTROBIX_QT=6 -DCMAKE_BUILD_TYPE=RelWithDebInfo
  cmake --build build-asan --parallel "$(nproc)"
  # Debian 12's AddressSanitizer (GCC 12) guesses where a thread-local block of a loaded
  # library begins from the address it is handed: when that address lies 16 bytes into a
  # page, it reads the block's start and size from a header that glibc 2.19 kept there and
  # today's glibc does not. Whenever the heap puts a block there, the leak check at the
  # program's end scans a range that starts near address zero and its tracer crashes
  # ("Tracer caught signal 11"). Without that interception glibc's own table of those
  # blocks, itself on the heap, leads the leak check to them: it finds every leak as before.
  (cd build-asan \
     && export ASAN_OPTIONS="detect_leaks=1:fast_unwind_on_malloc=0:intercept_tls_get_addr=0" \
        LSAN_OPTIONS="suppressions=$PWD/../tests/sanitizers/lsan.supp:print_suppressions=0" \
        UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
     && ctest --output-on-failure --timeout 900 --parallel 2 -LE 'package|screen_reader')
fi

# Every fuzz target for a short while, so that a decoder that breaks is caught here.
if [ "${STROBIX_SKIP_FUZZ:-0}" != 1 ]; then
  bash scripts/fuzz.sh "${STROBIX_FUZZ_SECONDS:-20}"
fi
