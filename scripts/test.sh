#!/usr/bin/env bash
# Sets up everything and runs every test: a normal build, then an AddressSanitizer +
# UndefinedBehaviorSanitizer build, each through CTest; then the areas with threads of their own
# (web requests, decoding, the ad SDK stand-ins, file delivery, the sound device opened on a
# worker) under ThreadSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
scripts/setup.sh default asan
ctest --preset default
ctest --preset asan

threaded=(test_net test_content test_ads test_loading test_host)
cmake --preset tsan >/dev/null
cmake --build --preset tsan -j "$(nproc)" --target "${threaded[@]}"
for program in "${threaded[@]}"; do
  echo "ThreadSanitizer: $program"
  "build-tsan/tests/$program" --gtest_brief=1
done
echo "ThreadSanitizer: ${#threaded[@]} test programs passed"
