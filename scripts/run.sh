#!/usr/bin/env bash
# Sets up everything, builds, and runs the app in a window. Extra arguments go to the app.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh default
exec build/addoncrate "$@"
