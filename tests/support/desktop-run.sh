#!/usr/bin/env bash
# Runs a test program on a private virtual desktop with a window manager
# (Xvfb + openbox), as a clinic's screen shows it:
#
#   desktop-run.sh WIDTHxHEIGHT COMMAND [ARGS...]
#
# The program runs on Qt's xcb platform with DISPLAY pointing at the desktop;
# everything the script starts is ended when the command ends. Missing tools
# fail the test (scripts/setup.sh installs them).
set -u
size=$1; shift
for tool in Xvfb openbox xdpyinfo xprop xdotool; do
  command -v "$tool" >/dev/null || { echo "desktop-run: $tool is missing (run scripts/setup.sh)" >&2; exit 1; }
done
fdfile=$(mktemp)
wpid=""
trap 'kill $wpid $xpid 2>/dev/null; wait $xpid 2>/dev/null; rm -f "$fdfile"' EXIT
# Xvfb picks a free display itself and writes its number: no race with a second run.
# Each wait below ends at a deadline in seconds, not after a count of tries:
# on a loaded machine each try (a process start) takes long itself.
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$fdfile" >/dev/null 2>&1 & xpid=$!
deadline=$((SECONDS + 60))
until [[ -s $fdfile ]]; do
  kill -0 $xpid 2>/dev/null || { echo "desktop-run: Xvfb ended at its start" >&2; exit 1; }
  ((SECONDS < deadline)) || { echo "desktop-run: Xvfb did not start within 60 s" >&2; exit 1; }
  sleep 0.1
done
disp=:$(head -n1 "$fdfile")
DISPLAY=$disp openbox >/dev/null 2>&1 & wpid=$!
# The window manager is up once it has set its check window on the root.
deadline=$((SECONDS + 60))
until DISPLAY=$disp xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
  kill -0 $wpid 2>/dev/null || { echo "desktop-run: openbox ended at its start" >&2; exit 1; }
  ((SECONDS < deadline)) || { echo "desktop-run: openbox did not take the desktop within 60 s" >&2; exit 1; }
  sleep 0.1
done
DISPLAY=$disp QT_QPA_PLATFORM=xcb CLINIC_DESKTOP_SIZE=$size "$@"
