#!/usr/bin/env bash
# Takes the front end's screenshots with the built game in a window under xvfb-run: the main menu
# after the tap and the stage selection (stages 1 to 3 open, the first one's description typed
# out) as the README shows them, docs/main-menu.png and docs/select-stage.png. With a directory
# after --all it writes every screen there instead: the splash, the main menu before and after
# the tap, the selection on stages 1, 2, 3 and the locked 4, the loading screen and stage 5's
# two results, passed and failed.
# Usage: docs/MakeScreenshots.sh [VORLAT] [--all DIR]     (VORLAT: default build/release/app/vorlat)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
exe=$root/build/release/app/vorlat
all=""
while [ $# -gt 0 ]; do
  case $1 in
    --all) all=${2:?--all needs a directory}; shift 2 ;;
    -*) echo "MakeScreenshots: unknown option '$1'; usage: docs/MakeScreenshots.sh [VORLAT] [--all DIR]" >&2; exit 2 ;;
    *) exe=$(realpath "$1"); shift ;;
  esac
done
command -v xvfb-run > /dev/null || { echo "MakeScreenshots: xvfb-run is not installed" >&2; exit 1; }
[ -x "$exe" ] || { echo "MakeScreenshots: no game at $exe (make build-release first)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One windowed run from a saved record ("STAGE REACHABLE"), a script and screenshots "TIME NAME".
run() {
  local record=$1 script=$2; shift 2
  rm -rf "$work/data" && mkdir -p "$work/data"
  printf '{"VorlatPersistentData": "{\\"stageIdx\\":%d,\\"stageIdxReachable\\":%d,\\"guides\\":[false,false]}"}' \
    $record > "$work/data/prefs.json"
  local args=() shots=()
  while [ $# -gt 1 ]; do args+=(--screenshot-at "$1" "$work/$2.png"); shots+=("$work/$2.png"); shift 2; done
  (cd "$work" && LSAN_OPTIONS=detect_leaks=0 "$root/scripts/on-virtual-display" 1280x720x24 "$exe" --content "$root/content" \
     --data-dir "$work/data" --script "$script" "${args[@]}" > /dev/null 2> "$work/stderr.txt") ||
    { cat "$work/stderr.txt" >&2; exit 1; }
  # A run that ends before a shot's time still exits 0: a missing picture is a failure here.
  local shot
  for shot in "${shots[@]}"; do
    [ -s "$shot" ] || { cat "$work/stderr.txt" >&2; echo "MakeScreenshots: $(basename "$shot") was not taken" >&2; exit 1; }
  done
}

# The front end: the splash, the tap at 6 s, the selection from about 8.3 s (stage 1's
# description is typed out by 24.5 s), Next to stages 2, 3 and the locked 4, Last, Enter and the
# loading screen.
cat > "$work/front.script" <<'SCRIPT'
6.0 tap 640 360
25.5 click Canvas/ViewSelectStage(Clone)/Buttons/BtnNext
28.0 click Canvas/ViewSelectStage(Clone)/Buttons/BtnNext
30.5 click Canvas/ViewSelectStage(Clone)/Buttons/BtnNext
32.5 click Canvas/ViewSelectStage(Clone)/Buttons/BtnLast
33.0 click Canvas/ViewSelectStage(Clone)/Buttons/BtnEnter
35.0 quit
SCRIPT
run "1 3" "$work/front.script" 3.5 splash 5.6 main-menu-start 7.0 main-menu 25.0 select-stage \
  27.8 select-stage-2 30.3 select-stage-3 32.3 select-stage-4-locked 34.0 loading
if [ -n "$all" ]; then
  run "5 5" "$root/tests/fixtures/stages/stage5_success.script" 26.0 result
  run "5 5" "$root/tests/fixtures/stages/stage5_player_dead.script" 34.0 result-failed
  mkdir -p "$all"
  cp "$work"/*.png "$all"/
  echo "MakeScreenshots: wrote $(cd "$work" && ls *.png | tr '\n' ' ')into $all"
else
  cp "$work/main-menu.png" "$work/select-stage.png" "$root/docs/"
  echo "MakeScreenshots: wrote docs/main-menu.png and docs/select-stage.png"
fi
