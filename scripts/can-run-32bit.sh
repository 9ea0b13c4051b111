#!/usr/bin/env bash
# Exits 0 when this machine starts 32-bit Wine: some kernels cannot execute 32-bit
# Linux programs at all. Tried for real, in the 32-bit build's own prefix (made
# on the first try where it works).
set -uo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${TARVEL_BUILD_DIR:-$top/build}
mkdir -p "$build"
WINEARCH=win32 WINEPREFIX="$build/wineprefix" "$top/scripts/wine-run.sh" cmd /c exit >/dev/null 2>&1
