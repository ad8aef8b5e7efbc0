#!/bin/sh
# Starts Korvo in the player's game folder. The game reads ITEM.DAT and OPP.DAT from the folder it
# runs in and keeps the savegames there, so the folder lives outside the build and the install:
# the data files are copied into it afresh, the savegames stay.
#
# Usage: korvo-launch.sh GAME_PROGRAM DATA_FOLDER
set -eu
program=$1
data=$2
game_dir=${KORVO_GAME_DIR:-${XDG_DATA_HOME:-$HOME/.local/share}/korvo}
mkdir -p "$game_dir"
cp "$data/ITEM.DAT" "$data/OPP.DAT" "$game_dir/"
cd "$game_dir"
exec "$program"
