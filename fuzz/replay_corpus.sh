#!/usr/bin/env bash
# Replays every input of one target's corpus folder through its replay program.
# Usage: replay_corpus.sh PROGRAM FOLDER
set -euo pipefail
shopt -s nullglob
files=("$2"/*)
((${#files[@]} > 0)) || { echo "no inputs in $2"; exit 1; }
exec "$1" "${files[@]}"
