#!/bin/bash
# Makes the balance tables from the content the build made: the duel win rates of seven heroes
# against each group and the pace of whole careers for each of the eight policies, as
# docs/balance.md shows them (and the climb's picture, of plain); then, per opponent entry of
# each group of its own, how a hero at the group's threshold who carries medicine fares when
# the battle habits of attacker, plain and careful play his turns: where another habit beats
# attacking only.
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
cleaver='{"name": "Great Cleaver", "category": 1, "subtype": 5, "dice": 3, "sides": 6, "plus": 1, "value": 680}'
plate='{"name": "Iron Plate", "category": 2, "subtype": 5, "dice": 66, "sides": 14, "plus": 4, "value": 900}'
draught='{"name": "Healing Draught", "category": 6, "dice": 12, "value": 22}'
snakeroot='{"name": "Snakeroot", "category": 6, "value": 8, "ailments": ["Poison", "Venom"]}'
eyebright='{"name": "Eyebright Drops", "category": 6, "value": 10, "ailments": ["Blind"]}'
holy='{"name": "Holy Water", "category": 6, "dice": 2, "value": 30, "ailments": ["Curse", "Undead"]}'
salts='{"name": "Smelling Salts", "category": 6, "value": 14, "ailments": ["Silence", "Sleep", "Stun", "Slow"]}'
medicine="$draught, $draught, $snakeroot, $eyebright, $holy, $salts"

# save FIELDS EQUIPMENT [INVENTORY]: writes the hero Ann to $work/Ann.plr.
save() {
    echo "{\"version\": 2, \"hero\": {\"name\": \"Ann\"$1, \"equipment\": [$2]," \
        "\"inventory\": [${3:-}]}}" > "$work/hero.json"
    "$data" build "$work/hero.json" -o "$work/Ann.plr"
}

# hero LABEL FIELDS EQUIPMENT: one row of the duel table.
hero() {
    local label=$1 fields=$2 equipment=$3
    save "$fields" "$equipment"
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

# climbRow POLICY: the policy's row of the climb table, read from its career report: each
# milestone's median with the 10th and 90th percentile, and the milestone against plain's.
climbRow() {
    awk -v policy="$1" -v plainFile="$work/plain.txt" '
        function cell(text,    part, i) {
            split(text, part, " / ")
            if (part[2] == "-") return "—"
            for (i = 1; i <= 3; ++i) if (part[i] == "-") part[i] = "—"
            return part[2] " (" part[1] "–" part[3] ")"
        }
        function milestones(file, into,    line, name, fifty, eighty) {
            while ((getline line < file) > 0) {
                if (line ~ /^(Fighters|Beasts|Warriors|Robots\+) /) {
                    name = substr(line, 1, index(line, " ") - 1)
                    fifty = substr(line, 11, 20); eighty = substr(line, 31, 20)
                    gsub(/ +$/, "", fifty); gsub(/ +$/, "", eighty)
                    into[name, 50] = fifty; into[name, 80] = eighty
                }
            }
            close(file)
        }
        function median(text,    part) { split(text, part, " / "); return part[2] }
        function against(name, percent,    mine, theirs) {
            mine = median(own[name, percent]); theirs = median(plain[name, percent])
            if (mine == "-" || theirs == "-") return ""
            return sprintf(" ×%.2f", mine / theirs)
        }
        BEGIN {
            milestones(plainFile, plain)
            milestones(ARGV[1], own)
        }
        /^stuck: / { stuck = $2 }
        /^first victory: / { first = $6; won = $15 }
        /^(Ruffians|Fighters|Beasts|Warriors|Robots\+) / { falls += $(NF - 1) }
        END {
            row = "| " policy " | " first " | " won
            split("Fighters 50,Fighters 80,Beasts 50,Beasts 80,Robots+ 80,Warriors 50,Warriors 80", list, ",")
            for (i = 1; i <= 7; ++i) {
                split(list[i], at, " ")
                row = row " | " cell(own[at[1], at[2]]) (policy == "plain" ? "" : against(at[1], at[2]))
            }
            printf "%s | %s | %.0f |\n", row, stuck, falls
        }' "$work/$1.txt"
}

echo
for policy in plain careful spellcaster thrifty caster reckless hoarder attacker; do
    plot=()
    [ "$policy" = plain ] && plot=(--plot docs/climb.svg)
    "$sim" career --game-dir "$build" --policy "$policy" --careers "$careers" --battles 1000 \
        --jobs 2 "${plot[@]}" | tee "$work/$policy.txt"
    echo
done

echo "| policy | first victory | won of the first 10 | Fighters 50 % | Fighters 80 % |" \
    "Beasts 50 % | Beasts 80 % | Robots and on 80 % | Warriors 50 % | Warriors 80 % | stuck |" \
    "falls per career |"
echo "|---|---|---|---|---|---|---|---|---|---|---|---|"
for policy in plain careful spellcaster thrifty caster reckless hoarder attacker; do
    climbRow "$policy"
done

# answers GROUP LABEL FIELDS EQUIPMENT: the rows of the third table for one group: per entry
# the win rate of the hero, who carries $medicine, under each policy.
answers() {
    local group=$1 label=$2
    save "$3" "$4" "$medicine"
    local -A rates=()
    local entries=() policy
    for policy in attacker plain careful; do
        while IFS='|' read -r entry rate; do
            [ "$policy" = attacker ] && entries+=("$entry")
            rates[$policy,$entry]=$rate
        done < <("$sim" duel --hero "$work/Ann.plr" --group "$group" --policy "$policy" \
            --battles 10000 --seed 1 --game-dir "$build" |
            sed -n 's/^entry \([0-9]* .*\): won [0-9]* of [0-9]* (\(.*\))$/\1|\2/p')
    done
    local entry
    for entry in "${entries[@]}"; do
        echo "| $label | $entry | ${rates[attacker,$entry]} | ${rates[plain,$entry]} |" \
            "${rates[careful,$entry]} |"
    done
}

echo
echo "| group: hero (two Healing Draughts and one of each cure) | entry | attacker | plain | careful |"
echo "|---|---|---|---|---|"
answers 0 "Ruffians: knife, Pow 2, HP 10" ', "pow": 2, "hp": 10, "maxHp": 10' "$knife"
answers 1 "Fighters: longsword, boiled leather, Pow 6, HP 20, Spd 4" \
    ', "pow": 6, "hp": 20, "maxHp": 20, "spd": 4' "$longsword, {}, $leather"
answers 2 "Beasts: ember brand, ring mail, copper ring, Pow 9, HP 30, Spd 6" \
    ', "pow": 9, "hp": 30, "maxHp": 30, "spd": 6' "$brand, {}, $mail, $ring"
# The cleaver takes both hands: no shield beside it.
answers 3 "Warriors: great cleaver, iron plate, copper ring, Pow 26, HP 120, Spd 14" \
    ', "pow": 26, "hp": 120, "maxHp": 120, "spd": 14' "$cleaver, {}, $plate, $ring"
