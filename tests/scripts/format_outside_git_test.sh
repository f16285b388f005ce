#!/usr/bin/env bash
# The formatting check still checks in a copy of the tree outside git (an unpacked archive): it
# passes on the copy, fails naming a file once that file is badly formatted, and fails with a
# message when it finds no file at all instead of passing without checking anything.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

mkdir -p "$work/copy/scripts"
cp "$top/scripts/format" "$work/copy/scripts/"
cp "$top/.clang-format" "$work/copy/"
cp -r "$top/src" "$top/tests" "$top/bench" "$work/copy/"
git -C "$work/copy" rev-parse --show-toplevel >/dev/null 2>&1 && fail "the copy is inside a git checkout"

"$work/copy/scripts/format" --check || fail "the formatted tree did not pass outside git"

printf 'int  planted (  ) {return 0;}\n' >>"$work/copy/src/core/Timer.cpp"
if output=$("$work/copy/scripts/format" --check 2>&1); then fail "a badly formatted file passed outside git"; fi
grep -qF "src/core/Timer.cpp" <<<"$output" || fail "the message does not name the file: $output"

rm -rf "$work/copy/src" "$work/copy/tests" "$work/copy/bench"
if output=$("$work/copy/scripts/format" --check 2>&1); then fail "a tree without C++ files passed"; fi
grep -qF "found no C++ files" <<<"$output" || fail "unexpected message: $output"
echo "the formatting check checks outside git and fails loudly on an empty tree"
