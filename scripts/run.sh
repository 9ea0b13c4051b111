#!/usr/bin/env bash
# Sets up a fresh machine, builds the program, and starts TarvelStock under Wine:
# the 32-bit program where this machine can start 32-bit Wine, otherwise the
# 64-bit build, saying which. Without a display it starts a virtual one.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build32=${TARVEL_BUILD_DIR:-$top/build}
build64=${TARVEL_BUILD_DIR_X64:-$top/build-x64}
# Wine first: which program runs depends on whether its 32-bit part starts.
bash "$top/scripts/setup.sh"
if bash "$top/scripts/can-run-32bit.sh"; then
  arch=i686; build=$build32; echo "run: the 32-bit program (build/)"
else
  arch=x86_64; build=$build64; echo "run: this machine cannot start 32-bit Wine; running the 64-bit build (build-x64/)"
fi
# The program, its libraries and what lies beside it; the tests are built by scripts/test.sh.
bash "$top/scripts/build.sh" --program "$arch"
exe="$build/bin/TarvelStock.exe"
if [ ! -f "$exe" ]; then
  echo "run: $exe was not built" >&2
  exit 1
fi
# The program binds Datavane.dll and KXXls.dll from its own folder (build/bin).
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$top/scripts/wine-run.sh" "$exe"
fi
exec "$top/scripts/wine-run.sh" "$exe"
