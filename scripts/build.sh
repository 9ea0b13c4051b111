#!/usr/bin/env bash
# Installs what is missing, then configures and builds: the 32-bit tree (program,
# libraries, tests and benchmarks) into build/, and the same tree for 64-bit
# Windows into build-x64/.
#   scripts/build.sh [--program] [x86_64|i686]...
# Arguments choose the trees (both when none is given, the 64-bit one first);
# --program builds only the program, its two libraries and what lies beside them.
# The 32-bit tree builds on every machine. Where 32-bit Wine cannot start, its
# import templates are written by the 64-bit build's writer, built here first.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build32=${TARVEL_BUILD_DIR:-$top/build}
build64=${TARVEL_BUILD_DIR_X64:-$top/build-x64}
bash "$top/scripts/setup.sh"

program=no
arches=()
for arg in "$@"; do
  case "$arg" in
    --program) program=yes ;;
    i686|x86_64) arches+=("$arg") ;;
    *) echo "build.sh: unknown argument '$arg' (--program, i686 or x86_64)" >&2; exit 2 ;;
  esac
done
[ ${#arches[@]} -gt 0 ] || arches=(x86_64 i686)

configure() {  # configure ARCH BUILD [CMAKE ARGUMENTS...]
  local arch=$1 build=$2; shift 2
  cmake -S "$top" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$top/cmake/toolchain-$arch-mingw.cmake" "$@" >/dev/null
}

for arch in "${arches[@]}"; do
  start=$SECONDS
  options=()
  if [ "$arch" = i686 ]; then
    build=$build32
    writer=$build64/bin/import_template_writer.exe
    if bash "$top/scripts/can-run-32bit.sh"; then
      options=(-DTARVEL_RUN_OWN_PROGRAMS=ON)
    else
      echo "build: this machine cannot start 32-bit Wine; the 64-bit build's writer writes the 32-bit import templates"
      configure x86_64 "$build64"
      cmake --build "$build64" -j "$(nproc)" --target import_template_writer KXXls
      options=(-DTARVEL_RUN_OWN_PROGRAMS=OFF)
    fi
    options+=(-DTARVEL_X64_TEMPLATE_WRITER="$writer")
  else
    build=$build64
  fi
  targets=()
  [ "$program" = yes ] && targets=(--target TarvelStock Datavane KXXls import_templates)
  configure "$arch" "$build" "${options[@]}"
  cmake --build "$build" -j "$(nproc)" "${targets[@]}"
  echo "build: $arch in $build took $((SECONDS - start)) s"
done
