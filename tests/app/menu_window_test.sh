#!/usr/bin/env bash
# A player's evening in a window under Xvfb: a script starts the first level, pauses with Esc,
# opens the settings, turns the music down to a quarter, goes back, resumes, pauses again and
# quits from the menu. The settings file then holds the volume, and a restart reads it back.
# Usage: menu_window_test.sh CASHCROP
set -euo pipefail
cashcrop=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export CASHCROP_LOG_LEVEL=warn SDL_AUDIODRIVER=dummy
unset SDL_VIDEODRIVER

# Positions in the 1125 x 2436 reference screen, origin bottom left: the menu's card stands in
# the middle; the music slider's track runs from x 502 to 942 at y 1588.
cat >"$work/evening.json" <<'JSON'
[
  {"wait": 1.0}, {"down": [560, 600]}, {"up": true}, {"wait": 1.0},
  {"keyDown": "Escape"}, {"waitFrames": 1}, {"keyUp": "Escape"}, {"wait": 0.3},
  {"down": [562, 1138]}, {"up": true}, {"wait": 0.3},
  {"down": [612, 1588]}, {"up": true}, {"wait": 0.3},
  {"down": [562, 698]}, {"up": true}, {"wait": 0.3},
  {"down": [562, 1338]}, {"up": true}, {"wait": 1.0},
  {"keyDown": "Escape"}, {"waitFrames": 1}, {"keyUp": "Escape"}, {"wait": 0.3},
  {"down": [562, 938]}, {"up": true}, {"wait": 30}
]
JSON

# The menu's Quit ends the run; the script's last wait would outlast the timeout.
timeout 25 xvfb-run -a -s "-screen 0 1280x1024x24" \
  "$cashcrop" play --scene GameScene1 --data-dir "$work/data" --script "$work/evening.json"

settings="$work/data/settings.json"
python3 - "$settings" <<'PY'
import json, sys
kept = json.load(open(sys.argv[1]))
assert abs(kept["musicVolume"] - 0.25) < 0.02, kept
assert kept["effectsVolume"] == 1.0, kept
assert kept["window"]["width"] > 0, kept
PY

# The restart reads the file once and runs with what it holds.
"$cashcrop" sim --scene GameScene1 --seconds 0.1 --data-dir "$work/data" >"$work/summary.json"
python3 - "$work/summary.json" <<'PY'
import json, sys
summary = json.load(open(sys.argv[1]))
assert abs(summary["settings"]["musicVolume"] - 0.25) < 0.02, summary["settings"]
PY
echo "the music volume was kept"
