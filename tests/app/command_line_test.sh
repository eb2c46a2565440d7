#!/usr/bin/env bash
# Drives the built program with wrong command lines and broken assets: each case must exit
# with its documented code and say what is wrong in one line of stderr (that contains the
# given text, once). Usage: command_line_test.sh CASHCROP ASSETS_DIR
set -uo pipefail
cashcrop=$1
shipped=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Headless: the default command runs without a window, and windows open off screen.
unset DISPLAY WAYLAND_DISPLAY
export SDL_VIDEODRIVER=offscreen
export CASHCROP_LOG_LEVEL=warn

# An assets folder like the shipped one with one file changed: broken NAME FILE FROM TO.
broken() {
  local dir="$work/$1"
  cp -r "$shipped" "$dir"
  python3 - "$dir/$2" "$3" "$4" <<'PY'
import sys
path, old, new = sys.argv[1:]
text = open(path).read()
assert old in text, old
open(path, "w").write(text.replace(old, new, 1))
PY
  echo "$dir"
}
badMap=$(broken map levels/GameScene1.json '"amount": 20 }' '"amount": -5 }')
badFirst=$(broken first levels/Tutorial1.json '"amount": 10}' '"amount": -5}')
badLists=$(broken lists settings/GameSettings.json '"scenes/GameScene1",' '7,')
badConfigs=$(broken configs settings/GameConfigs.json '"ORLENGAMES"' '"SHORT"')
printf '[{"wait": 1}, {"jump": 1}]' >"$work/bad-script.json"

failures=0
# expect CODE TEXT ASSETS ARGS...: TEXT empty means nothing on stderr.
expect() {
  local code=$1 text=$2 assets=$3
  shift 3
  local data
  data=$(mktemp -d -p "$work")
  # Under the address sanitizer the GL driver of a window keeps a few allocations to the end,
  # unloaded before the leak check can name them: windows run without it (as the drawing
  # tests do); headless runs keep it.
  local leaks=1
  case "$1" in play | screenshot) leaks=0 ;; esac
  CASHCROP_ASSETS=$assets ASAN_OPTIONS=detect_leaks=$leaks timeout 60 "$cashcrop" "$@" \
    >"$work/out" 2>"$work/err"
  local got=$?
  local lines
  lines=$(grep -c . "$work/err")
  local problem=""
  if [ "$got" != "$code" ]; then
    problem="exit code $got, expected $code"
  elif [ -n "$text" ] && [ "$lines" != 1 ]; then
    problem="$lines lines on stderr, expected 1"
  elif [ -n "$text" ] && ! grep -qF -- "$text" "$work/err"; then
    problem="stderr does not say: $text"
  elif [ -z "$text" ] && [ "$lines" != 0 ]; then
    problem="unexpected stderr"
  fi
  if [ -n "$problem" ]; then
    echo "FAIL: cashcrop $*: $problem"
    sed 's/^/  stderr: /' "$work/err" | cut -c1-300
    failures=$((failures + 1))
  fi
  rm -rf "$data"
}

d="--data-dir=$work/data"
# Values the options cannot take.
for seconds in nan inf 1e308 -1 ten; do
  expect 2 "--seconds: expected seconds from 0 to 1000000, found $seconds" "$shipped" \
    sim $d --seconds $seconds
  expect 2 "--seconds: expected seconds from 0 to 1000000, found $seconds" "$shipped" \
    play $d --seconds $seconds
done
for seed in -1 18446744073709551616 1.5; do
  expect 2 "--seed: expected a whole number from 0 to 18446744073709551615, found $seed" \
    "$shipped" sim $d --seed $seed --seconds 0
done
expect 0 "" "$shipped" sim $d --seed 18446744073709551615 --seconds 0
expect 2 "The following argument was not expected: --bogus (see --help)" "$shipped" sim --bogus
expect 2 "cashcrop: " "$shipped" frobnicate
expect 0 "" "$shipped" --help
# Options without a command are the play command's; without a display it runs headless.
expect 0 "" "$shipped" $d --seconds 0.5 --scene GameScene1
expect 2 "--seconds: expected seconds" "$shipped" $d --seconds nan
# Scenes and assets the game cannot start from: one line each, exit 1.
expect 1 "no scene named 'Nope'; the scenes are Adventure, Boot, GameScene1, GameScene2" "$shipped" sim $d --scene Nope
expect 1 "Tutorial1.json: grounds[2].requirements[0].amount: must be at least 1" "$badFirst" \
  sim $d --seconds 6
expect 1 "GameScene1.json: grounds[2].requirements[0].amount: must be at least 1" "$badMap" \
  sim $d --scene GameScene1
expect 1 "settings/GameSettings.json: SelectedSceneLoadSettings.gameSceneList[0]: expected a string" \
  "$badLists" sim $d
expect 1 "settings/GameConfigs.json: teamID: expected 10 characters, found \"SHORT\"" \
  "$badConfigs" sim $d
expect 1 "bad-script.json: input script step 1: unknown step \"jump\"" "$shipped" \
  sim $d --script "$work/bad-script.json"
# The window shows the error until --seconds run out, then the program exits 1; the picture
# of a run that cannot start is that screen.
expect 1 "GameScene1.json: grounds[2].requirements[0].amount: must be at least 1" "$badMap" \
  play $d --scene GameScene1 --seconds 1
expect 1 "settings/GameConfigs.json: teamID: expected 10 characters" "$badConfigs" \
  play $d --seconds 1
expect 1 "GameScene1.json: grounds[2].requirements[0].amount: must be at least 1" "$badMap" \
  screenshot --scene GameScene1 --out "$work/error.png"
if [ ! -s "$work/error.png" ]; then
  echo "FAIL: screenshot of a run that cannot start wrote no picture"
  failures=$((failures + 1))
fi

# Without a display the default command is the same run as sim, the input options included.
same_run() {
  "$cashcrop" "$@" --scene GameScene1 --seconds 20 --data-dir "$(mktemp -d -p "$work")" |
    grep -E '"(prefsHash|notesCollected)"'
}
if [ "$(same_run --autoplay)" != "$(same_run sim --autoplay)" ]; then
  echo "FAIL: cashcrop --autoplay without a display does not play as sim --autoplay"
  failures=$((failures + 1))
fi

if [ "$failures" != 0 ]; then
  echo "$failures command line cases failed"
  exit 1
fi
echo "every command line case passed"
