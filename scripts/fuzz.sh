#!/usr/bin/env bash
# Builds the fuzz targets (the fuzz preset: clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each for SECONDS (default 60) from its checked-in corpus
# in fuzz/corpus; with TARGETs, only those (item_file, opponent_file, savegame, data_build,
# sim_replay, sim_career, names), one after another. The JSON targets run with the dictionary
# fuzz/json.dict. Prints the executions of every target and each finding with its input, and
# copies each finding into the target's corpus, where the test suite replays it from then on:
# commit it with the fix. Exits 1 when there was a finding.
#
#   bash scripts/fuzz.sh [SECONDS [TARGET...]]
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
if ! [[ "$seconds" =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: scripts/fuzz.sh [SECONDS [TARGET...]]" >&2
  exit 2
fi
shift $(($# > 0 ? 1 : 0))

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

# Each target with the longest input it is given: room for the largest seed and a little more.
# A longer seed (a deeply nested document) is cut to this length while fuzzing; the test suite
# replays it whole.
all_targets=(item_file:4096 opponent_file:12288 savegame:2048 data_build:12288 sim_replay:4096
             sim_career:16384 names:512)
targets=()
for wanted in "$@"; do
  found=""
  for entry in "${all_targets[@]}"; do
    if [[ "${entry%%:*}" == "$wanted" ]]; then
      found=$entry
    fi
  done
  if [ -z "$found" ]; then
    echo "scripts/fuzz.sh: no fuzz target $wanted" >&2
    exit 2
  fi
  targets+=("$found")
done
if [ ${#targets[@]} -eq 0 ]; then
  targets=("${all_targets[@]}")
fi

runs=build/fuzz/runs
findings=0
summary=()
for entry in "${targets[@]}"; do
  name=${entry%%:*}
  max_len=${entry##*:}
  work="$runs/$name"
  rm -rf "$work"
  mkdir -p "$work/corpus" "$work/findings"
  options=(-max_total_time="$seconds" -max_len="$max_len" -timeout=10 -print_final_stats=1
           -artifact_prefix="$work/findings/")
  if [[ "$name" == data_build || "$name" == sim_replay ]]; then
    options+=(-dict=fuzz/json.dict)
  fi
  echo "== fuzz $name for ${seconds} s"
  # New inputs go to the scratch folder first named; the checked-in corpus is only read.
  status=0
  UBSAN_OPTIONS=print_stacktrace=1 "build/fuzz/fuzz/fuzz_$name" "${options[@]}" \
    "$work/corpus" "fuzz/corpus/$name" >"$work/log" 2>&1 || status=$?
  executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/log" | tail -n 1)
  line="$name: ${executions:-0} executions"
  for finding in "$work/findings"/*; do
    [ -e "$finding" ] || continue
    findings=$((findings + 1))
    kept=""
    for known in "fuzz/corpus/$name"/*; do
      if cmp -s "$finding" "$known"; then
        kept=$known
      fi
    done
    if [ -z "$kept" ]; then
      kept="fuzz/corpus/$name/$(basename "$finding")"
      cp "$finding" "$kept"
    fi
    line="$line; finding $kept"
    echo "-- finding of $name, kept as $kept ($(wc -c <"$finding") bytes):"
    grep -E -m 12 'ERROR|SUMMARY|fuzz check failed|runtime error|what\(\)| in korvo::' \
      "$work/log" || tail -n 20 "$work/log"
    echo "-- its input:"
    if LC_ALL=C grep -q '[^[:print:][:space:]]' "$finding"; then
      od -A d -t x1 -v "$finding" | head -n 16
    else
      head -c 600 "$finding"
      echo
    fi
  done
  if [ "$status" -ne 0 ] && [ -z "$(ls -A "$work/findings")" ]; then
    findings=$((findings + 1))
    line="$line; ended with status $status"
    tail -n 30 "$work/log"
  fi
  summary+=("$line")
done

echo "== fuzz summary (${seconds} s each)"
printf '%s\n' "${summary[@]}"
if [ "$findings" -ne 0 ]; then
  echo "$findings finding(s); each is kept in fuzz/corpus and replayed by ctest"
  exit 1
fi
