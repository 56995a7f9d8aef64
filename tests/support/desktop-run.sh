#!/usr/bin/env bash
# Runs a test program on a private virtual desktop with a window manager
# (Xvfb + openbox), as a clinic's screen shows it:
#
#   desktop-run.sh [--wm WINDOW_MANAGER] WIDTHxHEIGHT COMMAND [ARGS...]
#
# --wm runs another window manager instead of openbox (a program that takes
# the display from DISPLAY, such as the tests' late-frame-wm).
# The program runs on Qt's xcb platform with DISPLAY pointing at the desktop;
# everything the script starts is ended when the command ends. Missing tools
# fail the test (scripts/setup.sh installs them).
set -u
wm=openbox
if [[ ${1:-} == --wm ]]; then wm=$2; shift 2; fi
size=$1; shift
for tool in Xvfb "$wm" xdpyinfo xprop xdotool; do
  command -v "$tool" >/dev/null || { echo "desktop-run: $tool is missing (run scripts/setup.sh)" >&2; exit 1; }
done
fdfile=$(mktemp)
wmlog=$(mktemp)
wpid=""
trap 'kill $wpid $xpid 2>/dev/null; wait $xpid 2>/dev/null; rm -f "$fdfile" "$wmlog"' EXIT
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
DISPLAY=$disp "$wm" >/dev/null 2>"$wmlog" & wpid=$!
# The window manager is up once it has set its check window on the root.
deadline=$((SECONDS + 60))
until DISPLAY=$disp xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
  kill -0 $wpid 2>/dev/null || { echo "desktop-run: $wm ended at its start" >&2; cat "$wmlog" >&2; exit 1; }
  ((SECONDS < deadline)) || { echo "desktop-run: $wm did not take the desktop within 60 s" >&2; exit 1; }
  sleep 0.1
done
DISPLAY=$disp QT_QPA_PLATFORM=xcb CLINIC_DESKTOP_SIZE=$size "$@"
