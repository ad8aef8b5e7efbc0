#!/usr/bin/env bash
# The whole test suite: installs what is missing, builds, runs every test, builds and runs every
# test again under AddressSanitizer and UndefinedBehaviorSanitizer, runs each fuzz target briefly
# from its corpus, then builds the Debian package and checks it, and builds the benchmarks.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

jobs=$(nproc 2>/dev/null || echo 2)

for preset in default sanitize; do
  echo "== ${preset}: configure and build"
  cmake --preset "$preset"
  cmake --build --preset "$preset" --parallel "$jobs"
  echo "== ${preset}: test"
  ctest --preset "$preset" --parallel "$jobs"
done

echo "== fuzz: each target briefly from its corpus"
bash scripts/fuzz.sh 15

# Last, the Debian package: built from the release preset and checked as a player would get it.
echo "== package: build and check"
deb=$(bash scripts/package.sh)
bash scripts/check-package.sh "$deb"

# The benchmarks are only run by hand, but they must keep building with the optimised game.
echo "== bench: build"
cmake --build --preset release --parallel "$jobs" \
  --target korvo_battle_bench korvo_career_bench korvo_json_bench korvo_limits_bench
