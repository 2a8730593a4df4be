#!/usr/bin/env bash
# Sets up everything and runs every test: the layering check, then the tests in an
# AddressSanitizer + UndefinedBehaviorSanitizer build (warnings as errors) through CTest, and one
# window run of that build under Xvfb; then the packaged add-on files through the game maker's
# validator and an independent world reader; then the areas with threads of their own (web
# requests, decoding, the ad SDK stand-ins, file delivery, the sound device opened on a worker)
# under ThreadSanitizer, and one install of the whole app under ThreadSanitizer; last the Debian
# packages, for this machine and cross-built for arm64, beside a short burst of every fuzzer: built
# by dpkg-buildpackage with warnings as errors (the optimised builds), lintian clean, their
# unpacked program installing an add-on, the soak driving this machine's (memory stays flat), and
# the arm64 one running the main road under the emulator.
set -euo pipefail
cd "$(dirname "$0")/.."
# Steps that run beside others in the background stop with the script, whichever way it ends.
trap 'for job in $(jobs -p); do pkill -TERM -P "$job"; kill "$job"; done 2>/dev/null || true' EXIT
# Waits for a step run in the background, prints its log, and fails as the step did.
finish() {
  local status=0
  wait "$1" || status=$?
  cat "$2"
  return "$status"
}
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# Memory that third-party libraries still hold at exit is theirs (a named list, libraries only).
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan-third-party.supp:print_suppressions=0"
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
# The app's log goes to the state folder; test runs keep theirs inside the build tree.
export XDG_STATE_HOME="$PWD/build-asan/test-state"
scripts/setup.sh --packages-only
# The content check's tools download while the builds compile.
mkdir -p build
scripts/check_content.sh --install-only >build/content-check-install.log 2>&1 &
content_tools=$!
python3 scripts/check_layers.py
scripts/setup.sh asan
ctest --preset asan
# One window of the sanitizer build under Xvfb (clicks, drags, resizes and keys), a minute that
# keeps one process busy, goes beside the content check and the ThreadSanitizer build and tests.
python3 scripts/sanitizer_window_run.py --seconds 60 >build/window-run.log 2>&1 &
window_run=$!
if ! wait "$content_tools"; then
  cat build/content-check-install.log
  exit 1
fi
scripts/check_content.sh build-asan/assets

threaded=(test_engine_net test_engine_content test_app_ads test_engine_sdk test_app_loading test_engine_host test_engine_audio)
cmake --preset tsan >/dev/null
# One build of everything the ThreadSanitizer runs below need, for the most parallel compiling.
cmake --build --preset tsan -j "$(nproc)" --target "${threaded[@]}" test_app_addons test_app_widgets addoncrate
for program in "${threaded[@]}"; do
  echo "ThreadSanitizer: $program"
  "build-tsan/tests/$program" --gtest_brief=1
done
# The game's opener answers from the bridge's worker: the add-on tests that open through it.
build-tsan/tests/test_app_addons --gtest_brief=1 --gtest_filter='AddonOpenerTest.*:OpenAddonTest.*:RoadTest.*'
# The picture strip's decodes run on the worker: its tests of strips and pages destroyed while one is pending.
build-tsan/tests/test_app_widgets --gtest_brief=1 --gtest_filter='PictureMemoryTest.*:StripTest.*'
echo "ThreadSanitizer: ${#threaded[@]} test programs, the opener's and the picture strip's tests passed"

# The whole binary under ThreadSanitizer: one install end to end, driven by the same end-to-end
# tests (their driver needs no second build).
echo "ThreadSanitizer: the app, one install end to end"
ADDONCRATE_E2E_BINARY="$PWD/build-tsan/addoncrate" build-asan/tests/test_e2e --gtest_brief=1 \
  --gtest_filter='RoadEndToEnd.*'

finish "$window_run" build/window-run.log

# The two package builds run side by side: each has long single-threaded steps (debugging
# symbols, compression, lintian) that the other's compiling fills. They are the optimised builds
# of the test command, so they compile with warnings as errors. The arm64 package is the app
# cross-built for arm64: besides the package checks, its unpacked program runs the main road
# (start, menu, list, page, install behind the gate, Open, settings) under the emulator, driven by
# the same end-to-end tests.
scripts/setup.sh --packages-only arm64
native_arch="$(dpkg --print-architecture)"
export ADDONCRATE_WERROR=1
# Line tables only in the test command's package builds (its sanitizer builds have the same): full
# debugging information at -O2 costs a fifth more compiling. A package built by hand keeps it.
export DEB_CFLAGS_APPEND=-g1 DEB_CXXFLAGS_APPEND=-g1
scripts/test-package.sh --root "build-$native_arch/package" >build/package-native.log 2>&1 &
native_package=$!
# The arm64 package and the fuzzers yield to the native package, whose program the soak below
# needs: the soak then runs beside them instead of alone at the end.
nice -n 10 scripts/test-package.sh --arch arm64 --root build-arm64/package >build/package-arm64.log 2>&1 &
arm64_package=$!
# Meanwhile every fuzzer (the picture reader's among them) for a short burst, its saved regression
# inputs first; all at once, so the burst takes 20 s however many cores there are. Its clang build
# fills the packages' single-threaded steps.
(
  echo "Fuzzing: 20 s per target"
  FUZZ_PARALLEL=$(find fuzz -maxdepth 1 -name '*.cpp' | wc -l) nice -n 10 scripts/fuzz.sh --seconds 20
) >build/fuzz.log 2>&1 &
fuzzing=$!
# Every log is printed before any failure ends the script.
native_status=0
finish "$native_package" build/package-native.log || native_status=$?
# The soak, beside the rest of the arm64 package's build: the packaged program keeps its memory
# flat over many screen visits and installs (the long form: see the README).
soak=""
if [ "$native_status" -eq 0 ]; then
  (
    echo "Soak: 1,000 screen visits, 20 installs, the packaged program"
    build-asan/bench/bench_soak --binary "build-$native_arch/package/addoncrate-run" --visits 1000 --installs 20 \
      --report-every 100 --max-growth-mib 4
  ) >build/soak.log 2>&1 &
  soak=$!
fi
fuzz_status=0
finish "$fuzzing" build/fuzz.log || fuzz_status=$?
finish "$arm64_package" build/package-arm64.log
[ "$native_status" -eq 0 ] && [ "$fuzz_status" -eq 0 ] || exit 1
echo "arm64: the main road under qemu-aarch64-static"
ADDONCRATE_E2E_BINARY="$PWD/build-arm64/package/addoncrate-run" build-asan/tests/test_e2e --gtest_brief=1 \
  --gtest_filter='SpineEndToEnd.*:RoadEndToEnd.*:SettingsEndToEnd.*'
finish "$soak" build/soak.log
