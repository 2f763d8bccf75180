#!/usr/bin/env bash
# The executable's answers to bad command lines (exit status 2 and one line on standard
# error), its help text, and a window asked for where there is no display (exit status 1).
# Usage: cli_errors.sh LASTLINE
set -uo pipefail
exe=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failures=0

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# expect_status STATUS STDERR_PART ARGS...: runs the game with ARGS from an empty save folder.
expect_status() {
  local want=$1 part=$2
  shift 2
  local err status
  err=$("$exe" "$@" 2>&1 >/dev/null </dev/null)
  status=$?
  [[ $status == "$want" ]] || fail "lastline $* exited $status, not $want (stderr: $err)"
  [[ $err == *"$part"* ]] || fail "lastline $*: stderr lacks '$part': $err"
  if [[ $want == 2 ]]; then
    [[ $(printf '%s\n' "$err" | wc -l) == 1 ]] || fail "lastline $*: more than one line: $err"
  fi
}

printf 'wait 0.1\n' > "$dir/ok.txt"
printf 'Money int 100\nbroken line here\n' > "$dir/bad_preset.txt"
save=(--save-dir "$dir/save")

expect_status 2 "unknown option --bogus" --bogus
expect_status 2 "unexpected argument" "${save[@]}" stray
expect_status 2 "--seed needs a whole number" --headless --seed x --script "$dir/ok.txt"
expect_status 2 "--seed needs a value" --seed
expect_status 2 "scene number from 0 to 5" --scene 6
expect_status 2 "scene number from 0 to 5" --scene abc
expect_status 2 "--window needs WIDTHxHEIGHT" --window 800by600
expect_status 2 "--set needs NAME=VALUE" --set nothing
expect_status 2 "--headless needs --script" --headless "${save[@]}"
expect_status 2 "cannot read the script" --headless "${save[@]}" --script "$dir/missing.txt"
expect_status 2 "cannot read the script" --headless "${save[@]}" --script "$dir"
expect_status 2 "cannot read the preset" --headless "${save[@]}" --script "$dir/ok.txt" --preset "$dir/none.txt"
expect_status 2 "bad_preset.txt line 2" --headless "${save[@]}" --script "$dir/ok.txt" --preset "$dir/bad_preset.txt"
[[ ! -e $dir/save/progress.db ]] || fail "a refused preset still opened the store"

# Settings: a malformed value is a bad argument; an unknown name is only warned about.
expect_status 2 "ads_fill_rate needs a number from 0 to 1, got 'abc'" --headless "${save[@]}" --script "$dir/ok.txt" --set ads_fill_rate=abc
expect_status 2 "ads_fail_show needs 1 or 0" --headless "${save[@]}" --script "$dir/ok.txt" --set ads_fail_show=maybe
expect_status 2 "ads_video_seconds needs a number" --headless "${save[@]}" --script "$dir/ok.txt" --set ads_video_seconds=-3
err=$("$exe" --headless "${save[@]}" --script "$dir/ok.txt" --set ads_fil_rate=0.5 --set ads_revenue=none 2>&1 >/dev/null)
status=$?
[[ $status == 0 ]] || fail "an unknown setting name stopped the game (status $status): $err"
[[ $err == *"warning: --set unknown setting 'ads_fil_rate'"* ]] || fail "an unknown setting name was not warned about: $err"
[[ $err != *"ads_revenue needs"* ]] || fail "a well-formed setting was complained about: $err"

# Help: exit 0, the usage on standard output.
help=$("$exe" --help 2>/dev/null)
status=$?
[[ $status == 0 ]] || fail "--help exited $status"
for option in --headless --save-dir --seed --script --preset --scene --window --fullscreen --set --help; do
  [[ $help == *"$option"* ]] || fail "--help does not mention $option"
done

# A window without a display: one line that says what to do, exit 1, no crash.
for driver in offscreen dummy; do
  err=$(env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=$driver "$exe" "${save[@]}" 2>&1 >/dev/null </dev/null)
  status=$?
  [[ $status == 1 ]] || fail "no display ($driver): exited $status, not 1 (stderr: $err)"
  [[ $err == *"--headless"* ]] || fail "no display ($driver): the message does not suggest --headless: $err"
done

# A faulty script fails at its line with status 1, before the game runs a frame.
printf 'wait 0.1\njump 3\n' > "$dir/typo.txt"
out=$("$exe" --headless "${save[@]}" --script "$dir/typo.txt" 2>/dev/null)
status=$?
[[ $status == 1 ]] || fail "a faulty script exited $status, not 1"
[[ $out == "FAIL line 2: unknown command 'jump'" ]] || fail "a faulty script printed: $out"

if ((failures > 0)); then
  echo "$failures check(s) failed"
  exit 1
fi
echo "cli errors ok"
