#!/usr/bin/env bash
# Sets the machine up, builds, creates the demo clinic database beside the
# program when it is missing, and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
db=build/bin/ZEL_QOVN_DATA.FDB
if [ ! -f "$db" ]; then
  build/bin/clinic-createdb "$db"
fi
exec build/bin/clinic "$@"
