#!/usr/bin/env bash
# The save folder through the real executable: a second copy of the game on a folder that a
# running copy holds is turned away (one line, exit 2) and changes nothing; a FIFO in place of
# the store neither hangs the start nor stops the game; a log file that cannot be opened is
# named.
# Usage: save_folder.sh LASTLINE
set -uo pipefail
exe=$1
dir=$(mktemp -d)
first=""
cleanup() {
  [[ -n $first ]] && kill "$first" 2>/dev/null && wait "$first" 2>/dev/null
  rm -rf "$dir"
}
trap cleanup EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# Two copies on one folder. The first plays a long script and holds the folder meanwhile.
save=$dir/save
# Headless frames run as fast as they can: days of game time hold the folder for a while.
for _ in 1 2 3 4 5 6 7 8 9 10; do printf 'wait 86400\n'; done > "$dir/long.txt"
printf 'wait 0.1\n' > "$dir/short.txt"
"$exe" --headless --save-dir "$save" --seed 1 --script "$dir/long.txt" >/dev/null 2>&1 &
first=$!
for _ in $(seq 1 200); do
  [[ -s $save/lastline.log ]] && break
  sleep 0.05
done
[[ -s $save/lastline.log ]] || fail "the first copy did not start"
before=$(cat "$save/lastline.log")
err=$("$exe" --headless --save-dir "$save" --seed 1 --script "$dir/short.txt" 2>&1 >/dev/null)
status=$?
[[ $status == 2 ]] || fail "a second copy on the same folder exited $status, not 2 (stderr: $err)"
[[ $err == *"another copy of the game is using the save folder"* ]] || fail "the second copy said: $err"
[[ $(printf '%s\n' "$err" | wc -l) == 1 ]] || fail "the second copy said more than one line: $err"
kill -0 "$first" 2>/dev/null || fail "the first copy did not survive the second"
[[ $(cat "$save/lastline.log") == "$before"* ]] || fail "the second copy touched the first one's log"
kill "$first"
wait "$first" 2>/dev/null
first=""
# Once the first copy is gone (killed, not closed), the folder is free again.
"$exe" --headless --save-dir "$save" --seed 1 --script "$dir/short.txt" >/dev/null 2>&1 ||
  fail "the folder stayed locked after its copy was killed"

# A FIFO where the store should be: the start goes on (in memory), with one line naming it.
fifo_save=$dir/fifo
mkdir -p "$fifo_save"
mkfifo "$fifo_save/progress.db"
printf '%s\n' 'until scene == scene 0 5' 'expect log ~ not a regular file' 'until state SaveNotice ~ active=1 5' \
  'frames 2' 'expect text SaveNotice/Card/Message ~ cannot be saved' 'expect text SaveNotice/Card/Detail ~ FIFO' > "$dir/fifo.txt"
out=$(timeout 60 "$exe" --headless --save-dir "$fifo_save" --seed 1 --script "$dir/fifo.txt" 2>/dev/null)
status=$?
[[ $status == 0 ]] || fail "a FIFO in place of the store: exit $status ($out)"
[[ -p $fifo_save/progress.db ]] || fail "the FIFO was not left where it was"

# A log file that cannot be opened is reported, and the game goes on.
log_save=$dir/logdir
mkdir -p "$log_save/lastline.log"
err=$(timeout 60 "$exe" --headless --save-dir "$log_save" --seed 1 --script "$dir/short.txt" 2>&1 >/dev/null)
status=$?
[[ $status == 0 ]] || fail "an unopenable log file stopped the game (status $status)"
[[ $err == *"cannot open the log file"* ]] || fail "an unopenable log file was not reported: $err"

if ((failures > 0)); then
  echo "$failures check(s) failed"
  exit 1
fi
echo "save folder ok"
