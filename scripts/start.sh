#!/usr/bin/env bash
# Starts the built program (build-release/bin, or the folder in CLINIC_BIN)
# with the given arguments. Where that start would open the database file
# beside the program and the file is missing, the demo clinic database is
# created there first; a workstation whose settings name a database server,
# or a start with --server-settings, gets none.
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${CLINIC_BIN:-build-release/bin}
# The program says where it would connect (its settings are its own to read).
target=$("$bin/clinic" --connection-target "$@")
case $target in
  "local "*)
    db=${target#local }
    if [ ! -f "$db" ]; then
      "$bin/clinic-createdb" "$db"
    fi
    ;;
esac
exec "$bin/clinic" "$@"
