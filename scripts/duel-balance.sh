#!/usr/bin/env bash
# Prints the README's balance table: the win rates of `korvo-sim duel` (10,000 battles, seed 1)
# of seven heroes against the groups of the game's content. The heroes are made as savegames
# from the items of data/items.json, by name.
#
#   bash scripts/duel-balance.sh [BUILD_DIR]      # BUILD_DIR defaults to build/default
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/default}
data_tool=$build/tools/korvo-data/korvo-data
sim_tool=$build/tools/korvo-sim/korvo-sim
for needed in "$data_tool" "$sim_tool" "$build/OPP.DAT" "$build/ITEM.DAT"; do
    [[ -e $needed ]] || { echo "no $needed: build the game first" >&2; exit 1; }
done
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

# Columns: the savegame, the hero's row label, the hero's money, Pow, HP and Spd, and the items
# worn in the right hand, as armor and as first accessory ("-" for none).
heroes=(
    "bare|new (5 HP, Pow 0, bare hands)|50 0 5 2|-|-|-"
    "knife|new, with the Kitchen Knife (20 of the 50 money)|30 0 5 2|Kitchen Knife|-|-"
    "cudgel|new, with the Oak Cudgel (45 money)|5 0 5 2|Oak Cudgel|-|-"
    "trained|knife, Pow 2, HP 10 (25 of the 40 points)|30 2 10 2|Kitchen Knife|-|-"
    "vest|cudgel, padded vest, Pow 4, HP 15, Spd 3|0 4 15 3|Oak Cudgel|Padded Vest|-"
    "longsword|longsword, boiled leather, Pow 6, HP 20, Spd 4|0 6 20 4|Longsword|Boiled Leather|-"
    "ember|ember brand, ring mail, copper ring, Pow 9, HP 30, Spd 6|0 9 30 6|Ember Brand|Ring Mail|Copper Ring"
)

python3 - "$folder" "${heroes[@]}" <<'EOF'
import json, sys
folder, heroes = sys.argv[1], sys.argv[2:]
items = {item.get("name"): item for item in json.load(open("data/items.json"))["items"]}
for row in heroes:
    name, _, numbers, *worn = row.split("|")
    money, pow_, hp, spd = (int(n) for n in numbers.split())
    right, armor, accessory = worn
    empty = {"category": 7}
    pick = lambda item: empty if item == "-" else items[item]
    hero = {"name": "Ann", "money": money, "pow": pow_, "hp": hp, "maxHp": hp, "spd": spd,
            "equipment": [pick(right), empty, pick(armor), pick(accessory), empty]}
    json.dump({"version": 2, "hero": hero}, open(f"{folder}/{name}.json", "w"))
EOF

echo "| hero | Ruffians | Fighters | Beasts | Warriors | Robots to Hellspawn |"
echo "|---|---|---|---|---|---|"
for row in "${heroes[@]}"; do
    IFS='|' read -r name label _ <<<"$row"
    "$data_tool" build "$folder/$name.json" -o "$folder/$name.plr"
    line="| $label |"
    for group in 0 1 2 3 4; do
        out=$("$sim_tool" duel --hero "$folder/$name.plr" --group "$group" --battles 10000 \
            --seed 1 --game-dir "$build")
        cell=$(sed -n 's/^won: [0-9]* (\(.*\))$/\1/p' <<<"$out")
        # Where a hero loses most Ruffian fights, the weakest of them (entry 0) tells more.
        if [[ $group == 0 && ${cell%%.*} -gt 0 && ${cell%%.*} -lt 90 ]]; then
            cell+=" ($(sed -n 's/^entry 0 \(.*\): won [0-9]* of [0-9]* (\(.*\))$/\1 \2/p' <<<"$out"))"
        fi
        line+=" $cell |"
    done
    echo "$line"
done
