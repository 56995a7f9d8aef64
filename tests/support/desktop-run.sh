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
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$fdfile" >/dev/null 2>&1 & xpid=$!
for _ in $(seq 100); do [[ -s $fdfile ]] && break; sleep 0.1; done
[[ -s $fdfile ]] || { echo "desktop-run: Xvfb did not start" >&2; exit 1; }
disp=:$(head -n1 "$fdfile")
DISPLAY=$disp openbox >/dev/null 2>&1 & wpid=$!
# The window manager is up once it has set its check window on the root.
for _ in $(seq 100); do
  DISPLAY=$disp xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; sleep 0.1
done
DISPLAY=$disp QT_QPA_PLATFORM=xcb CLINIC_DESKTOP_SIZE=$size "$@"
