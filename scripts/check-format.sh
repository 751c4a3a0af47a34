#!/usr/bin/env bash
# Checks that the C++ of software/, tools/ and tests/ keeps the one code style that
# .clang-format describes. To mend what it finds:
#   find software tools tests -name '*.cpp' -o -name '*.h' | xargs clang-format -i
set -euo pipefail
cd "$(dirname "$0")/.."
find software tools tests \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z \
  | xargs -0 clang-format --dry-run -Werror
echo "format: every file keeps the code style ($(clang-format --version | sed -n "s/.*version \([0-9.]*\).*/clang-format \1/p"))"
