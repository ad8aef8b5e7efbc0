#!/usr/bin/env bash
# Checks a Debian package of the game: lintian finds no error, the desktop entry, the AppStream
# entry and the manual pages are valid, the package holds exactly the files of
# packaging/package-files.txt, and the unpacked game tells the version CMakeLists.txt gives.
#
# Usage: check-package.sh PACKAGE.deb
set -euo pipefail
deb=$(realpath "$1")
cd "$(dirname "$0")/.."

echo "== lintian"
lintian --fail-on error --display-level ">=warning" "$deb"

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"

echo "== the file list"
dpkg-deb --contents "$deb" | awk '{ print $6 }' | sed 's|^\./|/|' | grep -v '/$' | LC_ALL=C sort |
  diff -u packaging/package-files.txt -

echo "== desktop entry, AppStream entry, manual pages"
desktop-file-validate "$unpacked"/usr/share/applications/*.desktop
appstreamcli validate --no-net "$unpacked"/usr/share/metainfo/*.metainfo.xml
for page in "$unpacked"/usr/share/man/man*/*; do
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
  if [ -n "$warnings" ]; then
    echo "$page: $warnings" >&2
    exit 1
  fi
done

echo "== the unpacked game's version"
version=$(sed -n 's/^project(korvo VERSION \([0-9.]*\) .*/\1/p' CMakeLists.txt)
answer=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$unpacked/usr/games/korvo" --version)
if [ "$answer" != "korvo $version" ]; then
  echo "the unpacked korvo --version says '$answer', not 'korvo $version'" >&2
  exit 1
fi
echo "$answer"
