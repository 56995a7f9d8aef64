#!/usr/bin/env bash
# Sets the machine up, builds the optimised program and starts it
# (scripts/start.sh: the demo clinic database is created beside it when the
# program would open that file and it is missing).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build-release.sh
exec bash scripts/start.sh "$@"
