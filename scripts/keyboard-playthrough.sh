#!/usr/bin/env bash
# Plays a new hero by keyboard alone on a display of its own (Xvfb): the README's first steps,
# then the habits of korvo-sim's `plain` player, one battle after another, and tells when the
# Fighters were first won half of their latest 20 fights. The keys go to the focused window
# through xdotool, as a player's would; the hero's state is read from the savegame the game
# writes after each battle. Needs xvfb, xdotool, imagemagick (and openbox for --wm).
#
# Usage: keyboard-playthrough.sh [--build DIR] [--battles N] [--shots DIR] [--wm] [--scale F]
#                                [--hero NAME]
set -euo pipefail
# The whole script is one block, read before it runs: an edit while it plays does not disturb it.
{
here=$(cd "$(dirname "$0")" && pwd)
build=$here/../build/default
battles=120
shots=
wm=0
scale=
hero=Tamsin
while [ $# -gt 0 ]; do
    case $1 in
    --build) build=$2; shift 2 ;;
    --battles) battles=$2; shift 2 ;;
    --shots) shots=$2; shift 2 ;;
    --wm) wm=1; shift ;;
    --scale) scale=$2; shift 2 ;;
    --hero) hero=$2; shift 2 ;;
    -h | --help) sed -n '2,10p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "keyboard-playthrough.sh: unknown option $1" >&2; exit 2 ;;
    esac
done
build=$(cd "$build" && pwd)
for needed in "$build/korvo" "$build/ITEM.DAT" "$build/OPP.DAT" \
    "$build/tools/korvo-data/korvo-data"; do
    [ -e "$needed" ] || { echo "missing $needed: build korvo, korvo-data and game_data" >&2; exit 2; }
done
for tool in Xvfb xdotool import; do
    command -v "$tool" >/dev/null || { echo "missing $tool (apt-get install xvfb xdotool imagemagick)" >&2; exit 2; }
done

# A display nobody holds.
display=60
while [ -e "/tmp/.X$display-lock" ] || [ -e "/tmp/.X11-unix/X$display" ]; do
    display=$((display + 1))
done
work=$(mktemp -d /tmp/korvo-playthrough.XXXXXX)
mkdir -p "$work/config" "$work/game" "$work/runtime" && chmod 700 "$work/runtime"
cp "$build/ITEM.DAT" "$build/OPP.DAT" "$work/game/"
[ -n "$shots" ] && mkdir -p "$shots"

pids=()
cleanup() {
    local pid
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# The desktop grows with the scale, so the game lays its windows out as on 1600 by 1000.
size=$(awk -v f="${scale:-1}" 'BEGIN { printf "%dx%d", 1600 * f, 1000 * f }')
Xvfb ":$display" -screen 0 "${size}x24" -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do
    [ -e "/tmp/.X11-unix/X$display" ] && break
    sleep 0.1
done
export DISPLAY=":$display"
export XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime
export KORVO_GAME_DIR=$work/game
export QT_QPA_PLATFORM=xcb
unset QT_ACCESSIBILITY
[ -n "$scale" ] && export QT_SCALE_FACTOR=$scale
if [ "$wm" = 1 ]; then
    command -v openbox >/dev/null || { echo "missing openbox" >&2; exit 2; }
    openbox >"$work/openbox.log" 2>&1 &
    pids+=($!)
    sleep 1
fi

echo "display :$display, game folder $work/game${scale:+, scale $scale}$([ "$wm" = 1 ] && echo ', openbox')"
(cd "$work/game" && exec "$build/korvo") >"$work/game.log" 2>&1 &
game=$!
pids+=("$game")

status=0
python3 "$here/keyboard_player.py" --game-pid "$game" --game-dir "$work/game" \
    --korvo-data "$build/tools/korvo-data/korvo-data" --battles "$battles" \
    --hero "$hero" ${shots:+--shots "$shots"} || status=$?
if [ -s "$work/game.log" ]; then
    echo "--- the game's output:"
    cat "$work/game.log"
fi
exit "$status"
}
