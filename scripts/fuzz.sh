#!/usr/bin/env bash
# Builds the libFuzzer programs (preset "fuzz", clang) and runs each of them: first on the inputs
# that once failed (fuzz/regressions/<target>/), then fuzzing from the seeds in fuzz/corpus/<target>/
# with the dictionary fuzz/dict/<target>.dict. What a run finds lands in build-fuzz/findings/.
#
#   scripts/fuzz.sh                 a short burst: 20 s per target (the test command's step)
#   scripts/fuzz.sh --seconds N     N seconds per target
#   scripts/fuzz.sh --runs N        N executions per target (the long run: --runs 10000000)
#   scripts/fuzz.sh ... TARGET...   only these targets (fuzz/TARGET.cpp)
# Four targets run at a time (FUZZ_PARALLEL=N for another number).
set -euo pipefail
cd "$(dirname "$0")/.."

limit=(-max_total_time=20)
parallel=${FUZZ_PARALLEL:-4}
targets=()
while [ $# -gt 0 ]; do
  case "$1" in
    --seconds) limit=(-max_total_time="$2"); shift 2 ;;
    --runs) limit=(-runs="$2"); shift 2 ;;
    *) targets+=("$1"); shift ;;
  esac
done
if [ ${#targets[@]} -eq 0 ]; then
  for source in fuzz/*.cpp; do targets+=("$(basename "$source" .cpp)"); done
fi

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "${FUZZ_BUILD_JOBS:-$(nproc)}" >/dev/null

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
mkdir -p build-fuzz/logs

run_one() {
  local target=$1 program="build-fuzz/fuzz/fuzz_$1" work="build-fuzz/corpus/$1"
  local findings="build-fuzz/findings/$1/" log="build-fuzz/logs/$1.log"
  mkdir -p "$work" "$findings"
  cp -n "fuzz/corpus/$target"/* "$work"/ 2>/dev/null || true
  if compgen -G "fuzz/regressions/$target/*" >/dev/null; then
    if ! "$program" -runs=1 "fuzz/regressions/$target"/* >"$log.regressions" 2>&1; then
      echo "fuzz $target: a saved regression input fails again (see $log.regressions)"
      return 1
    fi
  fi
  local dict=()
  [ -e "fuzz/dict/$target.dict" ] && dict=(-dict="fuzz/dict/$target.dict")
  if "$program" "${limit[@]}" "${dict[@]}" -max_len=8192 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$findings" "$work" >"$log" 2>&1; then
    echo "fuzz $target: $(grep -o 'Done [0-9]* runs in [0-9]* second(s)' "$log" | tail -1 || echo done), no finding"
  else
    echo "fuzz $target: FINDING, see $log and $findings"
    grep -m 3 -E 'ERROR|runtime error|terminate|deadly signal' "$log" | sed 's/^/  /' || true
    return 1
  fi
}

# Findings in targets listed in fuzz/known-findings.txt are reported, not failed on.
known() { grep -q "^$1 " fuzz/known-findings.txt 2>/dev/null; }
check() {
  if run_one "$1"; then return 0; fi
  if known "$1"; then
    echo "fuzz $1: a known finding, its fix is pending (fuzz/known-findings.txt)"
    return 0
  fi
  return 1
}

failed=0
running=0
for target in "${targets[@]}"; do
  if [ "$running" -ge "$parallel" ]; then
    wait -n || failed=1
    running=$((running - 1))
  fi
  check "$target" &
  running=$((running + 1))
done
while [ "$running" -gt 0 ]; do
  wait -n || failed=1
  running=$((running - 1))
done
exit "$failed"
