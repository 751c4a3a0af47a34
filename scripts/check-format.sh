#!/usr/bin/env bash
# Checks that the C++ of software/, tools/ and tests/ keeps the one code style that
# .clang-format describes, with the same verdict from clang-format 14 (Debian 12) and 19
# (Debian 13). To mend what it finds:
#   find software tools tests -name '*.cpp' -o -name '*.h' | xargs clang-format -i
set -euo pipefail
cd "$(dirname "$0")/.."
find software tools tests \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z \
  | xargs -0 clang-format --dry-run -Werror

# A zeroed C record, `struct stat st{};`, is where the two versions disagree: 14 takes it
# for a struct definition and writes `struct stat st {};`, which 19 rejects.
if grep -rnE --include='*.cpp' --include='*.h' '\bstruct +[A-Za-z_][A-Za-z0-9_]* +[A-Za-z_][A-Za-z0-9_]* *\{ *\}' \
  software tools tests; then
  echo "format: write the zeroed records above as \`struct T name = {};\`, which clang-format 14 and 19 read alike" >&2
  exit 1
fi
echo "format: every file keeps the code style ($(clang-format --version | sed -n "s/.*version \([0-9.]*\).*/clang-format \1/p"))"
