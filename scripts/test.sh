#!/usr/bin/env bash
# The whole test suite: installs what is missing, builds, runs every test, then builds and runs
# the core tests again under AddressSanitizer and UndefinedBehaviorSanitizer.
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

# Last, the Debian package: built from the release preset and checked as a player would get it.
echo "== package: build and check"
deb=$(bash scripts/package.sh)
bash scripts/check-package.sh "$deb"
