#!/usr/bin/env bash
# Sets up everything and runs every test: a normal build, then an AddressSanitizer +
# UndefinedBehaviorSanitizer build, each through CTest.
set -euo pipefail
cd "$(dirname "$0")/.."
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
scripts/setup.sh default asan
ctest --preset default
ctest --preset asan
