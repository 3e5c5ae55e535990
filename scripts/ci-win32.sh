#!/usr/bin/env bash
# CI for the Windows build, as root on a Debian machine; safe to run again.
#  1. installs what is missing: the MinGW-w64 i686 cross compiler, Wine with its 32-bit part
#     (wine32:i386, after adding the i386 architecture), GoogleTest's sources, Xvfb, xdotool;
#  2. cross-builds build-win32/swivlane.exe and the Windows unit tests;
#  3. checks the program file: PE32 for Intel 80386, GUI, system DLLs only, its icon group and
#     version resource;
#  4. runs the unit tests under Wine in an Xvfb of its own;
#  5. drives the program under Wine in Xvfb with xdotool (tests/wine).
# Exits non-zero on the first failure. Wine without its 32-bit part exits 0 without a word, so
# the checks look for the window and the test results, never at Wine's exit status alone.
set -euo pipefail
cd "$(dirname "$0")/.."
started=$SECONDS
step() { echo "== $* ($((SECONDS - started)) s)"; }

install_packages() {
  local wanted=(g++-mingw-w64-i686-posix binutils-mingw-w64-i686 wine wine32:i386 googletest
                python3 file)
  local missing=()
  for package in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
      missing+=("$package")
  done
  [[ ${#missing[@]} -eq 0 ]] && return
  echo "Installing: ${missing[*]}"
  local sudo=()
  [[ $(id -u) -ne 0 ]] && sudo=(sudo)
  dpkg --print-foreign-architectures | grep -qx i386 || "${sudo[@]}" dpkg --add-architecture i386
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
    "${missing[@]}" >/dev/null
}

step "Installing what is missing"
scripts/install-deps.sh test
install_packages
if [[ ! -x /usr/lib/wine/wine ]]; then
  echo "Wine's 32-bit loader /usr/lib/wine/wine is missing: 32-bit programs cannot run" >&2
  exit 1
fi

step "Cross-building for 32-bit Windows"
cmake -S . -B build-win32 -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-i686.cmake \
  -DCMAKE_BUILD_TYPE=Release -DSWIVLANE_WERROR=ON \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$(command -v wine)" >/dev/null
cmake --build build-win32 -j"$(nproc)"
file build-win32/swivlane.exe
ls -l build-win32/swivlane.exe

step "Checking the program file's headers, imports and resources"
python3 scripts/check_win32_resources.py build-win32/swivlane.exe resources/swivlane.ico

step "Running the unit tests under Wine"
work=$(mktemp -d)
xvfb_pid=
cleanup() {
  WINEPREFIX="$work/prefix" wineserver --kill 2>/dev/null || true
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
# Xvfb picks a free display itself and writes its number to the given descriptor.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.1; done
[[ -s "$work/display" ]] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(cat "$work/display")" WINEPREFIX="$work/prefix" WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="  # no offer to install Mono or Gecko
wineboot --init
ctest --test-dir build-win32 --output-on-failure -j2

step "Driving the program under Wine with xdotool"
cmake -S . -B build-wine -DCMAKE_BUILD_TYPE=Debug -DSWIVLANE_WERROR=ON \
  -DSWIVLANE_WINE_PROGRAM="$PWD/build-win32/swivlane.exe" >/dev/null
cmake --build build-wine -j"$(nproc)" --target wine_tests
# The tests make a Wine prefix and an Xvfb of their own.
(unset DISPLAY WINEPREFIX && build-wine/wine_tests)

step "Windows build checked"
