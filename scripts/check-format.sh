#!/usr/bin/env bash
# Fails when a C++ file the repository tracks is not as clang-format (with the
# repository's .clang-format) would write it, and names the files.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.h' '*.h.in')
if ! clang-format --dry-run -Werror "${files[@]}" 2>/tmp/zarnith-format.$$; then
  grep -o '^[^:]*\.\(cpp\|h\|h\.in\):' /tmp/zarnith-format.$$ | sort -u | sed 's/:$//; s/^/  not formatted: /' >&2
  rm -f /tmp/zarnith-format.$$
  echo "format: run clang-format -i on the files above" >&2
  exit 1
fi
rm -f /tmp/zarnith-format.$$
echo "format: every C++ file is formatted"
