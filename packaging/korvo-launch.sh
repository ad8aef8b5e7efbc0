#!/bin/sh
# Starts Korvo in the player's game folder. The game reads ITEM.DAT and OPP.DAT from the folder it
# runs in and keeps the savegames there, so the folder lives outside the build and the install:
# the data files are copied into it afresh, the savegames stay. --help and --version go straight
# to the game, which answers them without a game folder.
#
# Usage: korvo-launch.sh GAME_PROGRAM DATA_FOLDER [OPTION...]
set -eu
program=$1
data=$2
shift 2
case "${1-}" in
-h | --help | -v | --version) exec "$program" "$@" ;;
esac
game_dir=${KORVO_GAME_DIR:-${XDG_DATA_HOME:-$HOME/.local/share}/korvo}
mkdir -p "$game_dir"
cp "$data/ITEM.DAT" "$data/OPP.DAT" "$game_dir/"
cd "$game_dir"
exec "$program" "$@"
