#!/usr/bin/env bash
# Builds the Debian packages from this checkout with dpkg-buildpackage (in a scratch copy, reusing
# the checkout's rendered pictures in build-assets/), runs lintian on them and fails on any error
# or warning, checks the menu entry, metainfo, icons and man page, then unpacks the packages into
# a scratch root and installs the first add-on with the unpacked program and assets, headless,
# through the automation driver.
set -euo pipefail
cd "$(dirname "$0")/.."
repo="$PWD"
# --arch arm64 builds the arm64 package instead (cross, with the project's toolchain file): the
# same checks, and the unpacked program runs under qemu-aarch64-static.
# --root DIR leaves the unpacked packages in DIR, with DIR/addoncrate-run starting the unpacked
# program (under the emulator across), so that other tests can drive the packaged build.
arch="$(dpkg --print-architecture)" keep_root=""
while [ $# -gt 0 ]; do
  case "$1" in
    --arch) arch="$2"; shift 2 ;;
    --root) keep_root="$(realpath -m "$2")"; shift 2 ;;
    *) echo "test-package.sh: unknown option $1 (--arch ARCH, --root DIR)"; exit 2 ;;
  esac
done
native=true build=(-b) run=() machine="$(file -b /bin/true | cut -d, -f2)"
if [ "$arch" != "$(dpkg --print-architecture)" ]; then
  [ "$arch" = arm64 ] || { echo "test-package.sh: only arm64 is built across, not $arch"; exit 2; }
  # The arm64 package alone: the data package is the same for every architecture and is this
  # machine's. No build-dependency check: libunibreak's development package is not multiarch, and
  # its arm64 files are the ones scripts/setup.sh unpacked into build-arm64/unibreak.
  native=false build=(-a arm64 -B -d) machine=" ARM aarch64"
  [ -d build-arm64/unibreak/usr/lib ] || { echo "no build-arm64/unibreak: run scripts/setup.sh arm64"; exit 1; }
  run=(qemu-aarch64-static -E "LD_LIBRARY_PATH=$repo/build-arm64/unibreak/usr/lib")
fi
id=com.addoncrate.app
work="$(mktemp -d /tmp/addoncrate-package-XXXXXX)"
[ -n "${KEEP_PACKAGE_WORK:-}" ] || trap 'rm -rf "$work"' EXIT

# The source as committed plus uncommitted and untracked files, without build trees.
version="$(dpkg-parsechangelog -S Version)"
src="$work/addoncrate-$version"
mkdir -p "$src"
git ls-files -z --cached --others --exclude-standard | while IFS= read -r -d '' f; do
  [ -e "$f" ] && printf '%s\0' "$f"
done | xargs -0 cp --parents -t "$src"
$native || { mkdir -p "$src/build-$arch" && cp -a "build-$arch/unibreak" "$src/build-$arch/"; }
mkdir -p build-assets
echo "Building the packages (dpkg-buildpackage ${build[*]} -us -uc)"
(cd "$src" && ADDONCRATE_SHARED_ASSETS_DIR="$repo/build-assets" \
  DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:-parallel=$(nproc)}" dpkg-buildpackage "${build[@]}" -us -uc) \
  >"$work/build.log" 2>&1 || {
  tail -n 30 "$work/build.log"
  exit 1
}
changes="$(ls "$work"/addoncrate_*.changes)"
for deb in "$work"/*.deb; do echo "Package: $(basename "$deb")"; done
deb="$(ls "$work"/addoncrate_*_"$arch".deb)"
[ "$(dpkg-deb -f "$deb" Architecture)" = "$arch" ] || { echo "$deb is not for $arch"; exit 1; }
data=""
$native && data="$(ls "$work"/addoncrate-data_*_all.deb)"
ls "$work"/addoncrate-dbgsym_*.deb >/dev/null || { echo "no debugging-symbols package"; exit 1; }
echo "Depends: $(dpkg-deb -f "$deb" Depends)"
echo "Recommends: $(dpkg-deb -f "$deb" Recommends)"
dpkg-deb -f "$deb" Depends | grep -q "libsdl2-mixer" && { echo "the sound mixer is still a dependency"; exit 1; }

# Every error and warning fails; the overrides in debian/ say why each one is there.
echo "lintian:"
lintian --fail-on error,warning --display-info "$changes" || {
  echo "lintian found errors or warnings"
  exit 1
}
echo "lintian: no errors, no warnings"

# Built with dpkg-buildflags' hardening: compiled fortified with the stack protector, a
# position-independent binary with full RELRO.
grep -q -- "-D_FORTIFY_SOURCE=2 .*-fstack-protector-strong\|-fstack-protector-strong .*-D_FORTIFY_SOURCE=2" \
  "$work/build.log" || { echo "compiled without the hardening flags"; exit 1; }
# The test command's package builds are its optimised builds: there, warnings are errors.
if [ -n "${ADDONCRATE_WERROR:-}" ]; then
  grep -q -- "-Werror .*-c .*app/" "$work/build.log" || { echo "compiled without warnings as errors"; exit 1; }
fi
root="$work/root"
if [ -n "$keep_root" ]; then
  rm -rf "$keep_root" && mkdir -p "$keep_root" && root="$keep_root"
fi
for package in "$deb" $data; do dpkg-deb -x "$package" "$root"; done
# Across, the assets are the ones the build installed for the data package.
$native || { mkdir -p "$root/usr/share" && cp -a "$src/debian/tmp/usr/share/addoncrate" "$root/usr/share/"; }
bin="$root/usr/games/addoncrate"
file -b "$bin" | grep -q "$machine" || { echo "$bin is not$machine: $(file -b "$bin")"; exit 1; }
readelf -d "$bin" | grep -q "BIND_NOW" || { echo "not linked with -z now"; exit 1; }
readelf -lW "$bin" | grep -q "GNU_RELRO" || { echo "not linked with -z relro"; exit 1; }
readelf -h "$bin" | grep -q "DYN" || { echo "not a position-independent executable"; exit 1; }

desktop-file-validate "$root/usr/share/applications/$id.desktop"
grep -q '^Comment\[de\]=' "$root/usr/share/applications/$id.desktop" || { echo "the menu entry has no German"; exit 1; }
echo "desktop-file-validate: $id.desktop is valid"
appstreamcli validate --no-net --pedantic "$root/usr/share/metainfo/$id.metainfo.xml"
# Phone shells list the app by these: touch, a display from 360 logical pixels, the phone form factor.
metainfo="$root/usr/share/metainfo/$id.metainfo.xml"
grep -q '<control>touch</control>' "$metainfo" && grep -q '<display_length compare="ge">360</display_length>' "$metainfo" ||
  { echo "the metainfo does not declare touch and a 360 display"; exit 1; }
grep -q '^X-Purism-FormFactor=.*Mobile;' "$root/usr/share/applications/$id.desktop" ||
  { echo "the menu entry does not declare the phone form factor"; exit 1; }
for size in 16 24 32 48 64 128 256 512; do
  icon="$root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
  file "$icon" | grep -q "PNG image data, $size x $size" || { echo "missing or wrong icon: $icon"; exit 1; }
done
file "$root/usr/share/icons/hicolor/scalable/apps/$id.svg" | grep -q "SVG" || { echo "no scalable icon"; exit 1; }
man="$root/usr/share/man/man6/addoncrate.6.gz"
for section in NAME SYNOPSIS DESCRIPTION OPTIONS KEYS "AUTOMATION COMMANDS" FILES ENVIRONMENT "EXIT STATUS"; do
  zcat "$man" | grep -qx "\.SH \"\?$section\"\?" || { echo "the man page lacks $section"; exit 1; }
done
test ! -e "$root/usr/share/addoncrate/Fonts" || { echo "the package ships fonts"; exit 1; }
# The screenshots are taken by running the built program: only in a native build.
$native && for shot in main-menu addon-list addon-page; do
  file "$root/usr/share/doc/addoncrate-data/screenshots/$shot.png" | grep -q "PNG image data, 540 x 960" ||
    { echo "no screenshot $shot.png"; exit 1; }
done
"${run[@]}" "$bin" --version
# The game's file kinds: a database built from the package's definition alone knows each as a zip.
mkdir -p "$work/mime/packages"
cp "$root/usr/share/mime/packages/addoncrate.xml" "$work/mime/packages/"
update-mime-database "$work/mime"
for kind in mcaddon mcworld mcpack mctemplate; do
  grep -q 'sub-class-of type="application/zip"' "$work/mime/application/x-$kind.xml" ||
    { echo "the package does not define application/x-$kind"; exit 1; }
done
echo "mime types: application/x-mcaddon, x-mcworld, x-mcpack, x-mctemplate"

# The first add-on, installed by the unpacked program from the unpacked assets (no --assets-dir).
opener="$work/game.sh"
printf '#!/bin/sh\nprintf "%%s\\n" "$1" >> "%s/opened.txt"\n' "$work" >"$opener"
chmod +x "$opener"
printf '%s\n' '{"consent": {"formRequired": false}, "networkA": {"appOpen": {"fill": false}}}' >"$work/ads.json"
commands=(
  "advance 2.2" "tap //continueButton" "advance 1" "tap //addonListButton" "advance 1.5"
  "tap //AddonListCardView[0]/openAddonButton" "advance 1.5" "tap //installButton" "advance 1"
  "tap //CorvidFullscreenAd//closeButton" "advance 4" "tree //progressValueText" "tap //openAddonButton"
  "advance 1" "quit")
printf '%s\n' "${commands[@]}" | XDG_STATE_HOME="$work/state" SDL_AUDIODRIVER=dummy \
  "${run[@]}" "$bin" --headless --automation --data-dir "$work/data" --seed 1 \
  --ads-sim "$work/ads.json" --opener "$opener" >"$work/answers.txt" 2>"$work/stderr.txt"
if grep -q '"ok":false' "$work/answers.txt" || [ "$(wc -l <"$work/answers.txt")" -ne "${#commands[@]}" ]; then
  echo "the unpacked program did not follow the install:"
  paste -d '\t' <(printf '%s\n' "${commands[@]}") "$work/answers.txt"
  cat "$work/stderr.txt"
  exit 1
fi
grep -q '"text":"100"' "$work/answers.txt" || { echo "the copy did not reach 100%"; exit 1; }
copy="$work/data/FillData/addons/1/brankovar.mcaddon"
grep -qxF "$copy" "$work/opened.txt" || { echo "the game was not handed $copy"; exit 1; }
cmp "$copy" "$root/usr/share/addoncrate/addons/1/brankovar.mcaddon"
test -s "$work/state/addoncrate/addoncrate.log" || { echo "no log in the state folder"; exit 1; }
if [ -n "$keep_root" ]; then
  prefix=""
  [ ${#run[@]} -eq 0 ] || prefix="$(printf '%q ' "${run[@]}")"
  printf '#!/bin/sh\nexec %s%q "$@"\n' "$prefix" "$bin" >"$root/addoncrate-run"
  chmod +x "$root/addoncrate-run"
fi
echo "Package test ($arch): 1 passed, 0 failed"
