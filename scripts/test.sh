#!/usr/bin/env bash
# Sets up everything and runs every test: the layering check, a normal build with warnings as
# errors, then an AddressSanitizer + UndefinedBehaviorSanitizer build, each through CTest; then the
# packaged add-on files through the game maker's validator and an independent world reader; then
# the areas with threads of their own (web requests, decoding, the ad SDK stand-ins, file delivery,
# the sound device opened on a worker) under ThreadSanitizer; last the Debian package: its menu
# entry and metainfo validated, its unpacked binary installing an add-on.
set -euo pipefail
cd "$(dirname "$0")/.."
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
# The app's log goes to the state folder; test runs keep theirs inside the build tree.
export XDG_STATE_HOME="$PWD/build-ci/test-state"
scripts/setup.sh ci asan
python3 scripts/check_layers.py
ctest --preset ci
ctest --preset asan
scripts/check_content.sh build-ci/assets

threaded=(test_engine_net test_engine_content test_app_ads test_engine_sdk test_app_loading test_engine_host)
cmake --preset tsan >/dev/null
cmake --build --preset tsan -j "$(nproc)" --target "${threaded[@]}"
for program in "${threaded[@]}"; do
  echo "ThreadSanitizer: $program"
  "build-tsan/tests/$program" --gtest_brief=1
done
echo "ThreadSanitizer: ${#threaded[@]} test programs passed"

scripts/test-package.sh build-ci
