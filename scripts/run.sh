#!/usr/bin/env bash
# Sets the machine up, builds the optimised program, creates the demo clinic
# database beside it when it is missing, and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build-release.sh
db=build-release/bin/ZEL_QOVN_DATA.FDB
if [ ! -f "$db" ]; then
  build-release/bin/clinic-createdb "$db"
fi
exec build-release/bin/clinic "$@"
