#!/usr/bin/env bash
# Peak memory of a headless run at 1080x1920 that opens the first and the second add-on page (with a
# screenshot of each). Uses the default build (ADDONCRATE=path for another binary); not part of the
# tests. Usage: scripts/measure_headless_memory.sh [runs]
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-3}"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# No consent form, no app-open ad and no interstitial on the way back: straight to the pages.
echo '{"consent": {"formRequired": false}, "networkA": {"appOpen": {"fill": false}, "interstitial": {"fill": false}}, "networkB": {"interstitial": {"fill": false}}}' > "$work/ads.json"
page() {
  printf '%s\n' "tap //AddonListCardView[$1]/openAddonButton" "advance 2" \
    "screenshot $work/page$1.png" "state" "tap //backButton" "advance 1.5"
}
for run in $(seq "$runs"); do
  rm -rf "$work/data"
  {
    printf '%s\n' "advance 2.2" "tap //continueButton" "advance 1" "tap //addonListButton" "advance 1.5"
    page 0
    page 1
    echo quit
  } > "$work/script"
  /usr/bin/time -f "%M" -o "$work/peak" "${ADDONCRATE:-build/addoncrate}" --headless --automation --size 1080x1920 --seed 1 \
    --ads-sim "$work/ads.json" --data-dir "$work/data" < "$work/script" > "$work/answers" 2>/dev/null || true
  failed=$(grep -c '"ok":false' "$work/answers" || true)
  grep '"ok":false' "$work/answers" >&2 || true
  echo "run $run: peak RSS $(( $(cat "$work/peak") / 1024 )) MiB, $failed failed commands"
done
