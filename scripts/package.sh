#!/usr/bin/env bash
# Builds the Debian package of the game: installs what is missing, builds the release preset and
# prints the path of the package, korvo_<version>_<arch>.deb, on standard output (everything
# else goes to standard error), so that `deb=$(bash scripts/package.sh)` works.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh >&2

jobs=$(nproc 2>/dev/null || echo 2)
cmake --preset release -DCMAKE_INSTALL_PREFIX=/usr >&2
# Only what the package holds: the tests and benchmarks of the preset are not needed for it.
cmake --build --preset release --parallel "$jobs" \
  --target korvo korvo-data korvo-sim game_data korvo_desktop_files >&2
rm -f build/release/package/korvo_*.deb
(cd build/release && cpack -G DEB) >&2
realpath build/release/package/korvo_*.deb
