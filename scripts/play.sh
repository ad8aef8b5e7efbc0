#!/usr/bin/env bash
# Plays the game: installs what is missing, builds the game and its data files, and starts the
# game in the player's game folder (~/.local/share/korvo, or $KORVO_GAME_DIR), where the
# savegames are kept.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake --preset release
cmake --build --preset release --target korvo game_data
exec sh packaging/korvo-launch.sh "$PWD/build/release/korvo" "$PWD/build/release"
