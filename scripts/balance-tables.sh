#!/bin/bash
# Makes the two balance tables of docs/balance.md from the content the build made: the duel
# win rates of seven heroes against each group, and the pace of whole careers for each of the
# eight policies; also draws the climb's picture (of plain).
# Usage: bash scripts/balance-tables.sh [BUILD_DIR] [CAREERS]
set -euo pipefail

build=${1:-build/default}
careers=${2:-1000}
sim="$build/tools/korvo-sim/korvo-sim"
data="$build/tools/korvo-data/korvo-data"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

knife='{"name": "Kitchen Knife", "category": 1, "subtype": 0, "dice": 1, "sides": 3, "plus": 1, "value": 20}'
cudgel='{"name": "Oak Cudgel", "category": 1, "subtype": 4, "dice": 1, "sides": 5, "value": 55}'
vest='{"name": "Padded Vest", "category": 2, "subtype": 0, "dice": 8, "sides": 4, "plus": 1, "value": 40}'
longsword='{"name": "Longsword", "category": 1, "subtype": 1, "dice": 2, "sides": 5, "plus": 1, "value": 240}'
leather='{"name": "Boiled Leather", "category": 2, "subtype": 1, "dice": 18, "sides": 6, "plus": 2, "value": 130}'
brand='{"name": "Ember Brand", "category": 1, "subtype": 1, "dice": 2, "sides": 6, "plus": 2, "value": 520, "elements": ["Fire"], "ailments": ["Curse"]}'
mail='{"name": "Ring Mail", "category": 2, "subtype": 4, "dice": 36, "sides": 8, "plus": 3, "value": 320}'
ring='{"name": "Copper Ring", "category": 3, "dice": 2, "sides": 4, "plus": 1, "value": 70}'

# hero LABEL FIELDS EQUIPMENT: one row of the duel table.
hero() {
    local label=$1 fields=$2 equipment=$3
    echo "{\"version\": 2, \"hero\": {\"name\": \"Ann\"$fields, \"equipment\": [$equipment]}}" \
        > "$work/hero.json"
    "$data" build "$work/hero.json" -o "$work/Ann.plr"
    local row="| $label |"
    for group in 0 1 2 3 4; do
        local out
        out=$("$sim" duel --hero "$work/Ann.plr" --group "$group" --battles 10000 --seed 1 \
            --game-dir "$build")
        row+=" $(sed -n 's/^won: [0-9]* (\(.*\))$/\1/p' <<< "$out")"
        if [ "$group" = 0 ]; then
            row+=" ($(sed -n 's/^entry 0 \(.*\): won [0-9]* of [0-9]* (\(.*\))$/\1 \2/p' <<< "$out"))"
        fi
        row+=" |"
    done
    echo "$row"
}

echo "| hero | Ruffians | Fighters | Beasts | Warriors | Robots to Hellspawn |"
echo "|---|---|---|---|---|---|"
hero "new (5 HP, Pow 0, bare hands)" "" ""
hero "new, with the Kitchen Knife (20 of the 50 money)" ', "money": 30' "$knife"
hero "new, with the Oak Cudgel (55 money)" ', "money": 0' "$cudgel"
hero "knife, Pow 2, HP 10 (25 of the 40 points)" \
    ', "pow": 2, "hp": 10, "maxHp": 10, "points": 15' "$knife"
hero "cudgel, padded vest, Pow 4, HP 15, Spd 3" \
    ', "pow": 4, "hp": 15, "maxHp": 15, "spd": 3' "$cudgel, {}, $vest"
hero "longsword, boiled leather, Pow 6, HP 20, Spd 4" \
    ', "pow": 6, "hp": 20, "maxHp": 20, "spd": 4' "$longsword, {}, $leather"
hero "ember brand, ring mail, copper ring, Pow 9, HP 30, Spd 6" \
    ', "pow": 9, "hp": 30, "maxHp": 30, "spd": 6' "$brand, {}, $mail, $ring"

echo
for policy in plain careful spellcaster thrifty caster reckless hoarder attacker; do
    plot=()
    [ "$policy" = plain ] && plot=(--plot docs/climb.svg)
    "$sim" career --game-dir "$build" --policy "$policy" --careers "$careers" --battles 1000 \
        --jobs 2 "${plot[@]}"
    echo
done
