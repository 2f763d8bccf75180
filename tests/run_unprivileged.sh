#!/usr/bin/env bash
# Runs the tests of a GoogleTest program that need an ordinary user (file permissions mean
# nothing to root) as one: as the user "nobody" when run as root, else as the caller. A test
# that skips fails here, so these tests run in every suite.
# Usage: run_unprivileged.sh PROGRAM FILTER
set -uo pipefail
program=$1
filter=$2
run=("$program" "--gtest_filter=$filter")
if [[ $(id -u) == 0 ]]; then
  user=nobody
  group=$(id -gn nobody 2>/dev/null || echo nogroup)
  run=(setpriv --reuid="$user" --regid="$group" --clear-groups "${run[@]}")
fi
out=$(cd /tmp && "${run[@]}" 2>&1)
status=$?
printf '%s\n' "$out"
((status == 0)) || exit "$status"
if grep -Eq "\[ +SKIPPED +\]" <<<"$out"; then
  echo "run_unprivileged: tests were skipped"
  exit 1
fi
grep -Eq "\[ +PASSED +\]" <<<"$out" || { echo "run_unprivileged: no test ran"; exit 1; }
