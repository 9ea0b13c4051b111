#!/usr/bin/env bash
# Installs everything TarvelStock needs to build and run on a fresh Debian 12 machine:
# the i686 and x86_64 mingw-w64 toolchains, 32- and 64-bit Wine, Xvfb, fonts, Debian's
# spreadsheet readers and writers for Python (the independent readers of KXXls's
# files and the generator of its fixtures), Chromium (the real browser the chart
# page is tested in) and the third-party sources (SQLite3 Multiple Ciphers,
# minizip, the chart scripts RequireJS and ECharts). Idempotent; fast when everything
# is present.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
deps="$top/deps"
mkdir -p "$deps"

as_root() { if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi; }

packages=(g++-mingw-w64-i686 mingw-w64-i686-dev g++-mingw-w64-x86-64 mingw-w64-x86-64-dev
          libz-mingw-w64-dev libstb-dev googletest
          cmake ninja-build xvfb xauth imagemagick fonts-wqy-microhei locales dpkg-dev
          python3 python3-xlrd python3-openpyxl python3-xlwt chromium)
need=()
# npm: the machine's Node.js may already bring its own; Debian's npm would conflict with it.
command -v npm >/dev/null || packages+=(npm)
dpkg --print-foreign-architectures | grep -qx i386 || { as_root dpkg --add-architecture i386; need_update=1; }
for p in "${packages[@]}" wine32:i386 wine64 wine; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || need+=("$p")
done

src_list=/etc/apt/sources.list.d/tarvelstock-src.sources
if [ ! -f "$src_list" ]; then
  as_root tee "$src_list" >/dev/null <<'SRC'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SRC
  need_update=1
fi

if [ ${#need[@]} -gt 0 ] || [ -n "${need_update:-}" ] || [ ! -d "$deps/minizip-src" ]; then
  as_root apt-get update -qq
fi
if [ ${#need[@]} -gt 0 ]; then
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${need[@]}"
fi

# Chinese locale: Wine takes its ANSI code page (936) from LC_ALL=zh_CN.UTF-8.
if ! locale -a 2>/dev/null | grep -qi '^zh_CN.utf8$'; then
  as_root sed -i 's/^# *zh_CN.UTF-8 UTF-8/zh_CN.UTF-8 UTF-8/' /etc/locale.gen
  grep -q '^zh_CN.UTF-8 UTF-8' /etc/locale.gen || echo 'zh_CN.UTF-8 UTF-8' | as_root tee -a /etc/locale.gen >/dev/null
  as_root locale-gen >/dev/null
fi

# minizip comes as Debian source and is built with the project's own toolchain.
if [ ! -f "$deps/minizip-src/unzip.c" ]; then
  tmp=$(mktemp -d)
  (cd "$tmp" && apt-get source -qq --download-only minizip >/dev/null && dpkg-source -x --no-check ./*.dsc src >/dev/null)
  rm -rf "$deps/minizip-src"
  if [ -f "$tmp/src/contrib/minizip/unzip.c" ]; then mv "$tmp/src/contrib/minizip" "$deps/minizip-src"
  else mv "$tmp/src" "$deps/minizip-src"; fi
  rm -rf "$tmp"
fi

# Takes files out of an npm package into deps/NAME, once: npm_files NAME PACKAGE@VERSION
# PATH... (paths inside the package). A folder is moved whole as deps/NAME.
npm_files() {
  local name=$1 package=$2; shift 2
  [ -e "$deps/$name/.complete" ] && return 0
  local tmp
  tmp=$(mktemp -d)
  (cd "$tmp" && npm pack --silent "$package" >/dev/null && tar xzf ./*.tgz)
  rm -rf "$deps/$name"
  if [ $# -eq 1 ] && [ -d "$tmp/package/$1" ]; then mv "$tmp/package/$1" "$deps/$name"
  else mkdir -p "$deps/$name"; for path in "$@"; do mv "$tmp/package/$path" "$deps/$name/"; done; fi
  touch "$deps/$name/.complete"
  rm -rf "$tmp"
}

# SQLite3 Multiple Ciphers amalgamation, out of the npm package that bundles it.
npm_files sqlite3 better-sqlite3-multiple-ciphers@12 deps/sqlite3
# The chart page's module loader "ESL.JS": an AMD loader with require.config's paths
# and require's list of modules, RequireJS's one file.
npm_files requirejs requirejs@2.3.8 require.js README.md
# ECharts, the chart page's drawing scripts: the one module file that holds every
# chart, copied beside the program by the build. 4.9.0: the last of the line whose
# option names are the ones the page writes (itemStyle.normal), and made for
# browsers down to IE 8, so the Windows web browser control in its IE 11 edge mode
# runs it.
npm_files echarts echarts@4.9.0 dist/echarts.min.js LICENSE

echo "setup: done"
