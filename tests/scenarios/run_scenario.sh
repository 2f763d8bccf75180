#!/usr/bin/env bash
# Runs one scenario script through the real executable from an empty save folder.
# Usage: run_scenario.sh LASTLINE SCRIPT
set -euo pipefail
exe=$1
script=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir"
args=(--headless --save-dir "$dir/save" --seed 7 --script "$script")
# A script may ask for more options in a first line "# args: ...".
first=$(head -n 1 "$script")
if [[ $first == "# args:"* ]]; then
  read -r -a extra <<< "${first#\# args:}"
  for a in "${extra[@]}"; do args+=("${a//@DIR@/$(dirname "$script")}"); done
fi
"$exe" "${args[@]}"
