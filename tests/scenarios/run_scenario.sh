#!/usr/bin/env bash
# Runs one scenario script through the real executable from an empty save folder, in an empty
# working folder (where relative screenshot paths land).
# Usage: run_scenario.sh LASTLINE SCRIPT
#   A first line "# args: ..." adds options (@DIR@ is the script's folder), e.g.
#   "# args: --preset @DIR@/presets/after_first_fight.txt --scene 4".
#   A save file saves/<script name>.db beside the script (a store as a damaged or hand-edited
#   save leaves it, made with the sqlite3 tool) becomes the save folder's progress.db.
#   With LASTLINE_SCENARIO_KEEP=DIR set, the working folder (screenshots, the save folder
#   with its log and analytics) is copied to DIR/<script name> for a look afterwards.
set -euo pipefail
exe=$1
# The run happens in a fresh folder: make a relative path to the game absolute first.
[[ $exe == */* && $exe != /* ]] && exe=$PWD/$exe
script=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
name=$(basename "$script" .txt)
dir=$(mktemp -d)
keep() {
  local status=$?
  if [[ -n ${LASTLINE_SCENARIO_KEEP:-} ]]; then
    mkdir -p "$LASTLINE_SCENARIO_KEEP"
    rm -rf "${LASTLINE_SCENARIO_KEEP:?}/$name"
    cp -r "$dir" "$LASTLINE_SCENARIO_KEEP/$name"
  fi
  rm -rf "$dir"
  exit "$status"
}
trap keep EXIT
cd "$dir"
fixture=$(dirname "$script")/saves/$name.db
if [[ -f $fixture ]]; then
  mkdir -p "$dir/save"
  cp "$fixture" "$dir/save/progress.db"
fi
args=(--headless --save-dir "$dir/save" --seed 7 --script "$script")
first=$(head -n 1 "$script")
if [[ $first == "# args:"* ]]; then
  read -r -a extra <<< "${first#\# args:}"
  for a in "${extra[@]}"; do args+=("${a//@DIR@/$(dirname "$script")}"); done
fi
"$exe" "${args[@]}"
