#!/usr/bin/env bash
# Installs the Debian packages that the build, the program and the tests need.
# Safe to run again: it installs only what is missing.
set -euo pipefail

packages=(
  # build (Clang compiles the tests' build, g++ the program's)
  cmake ninja-build g++ clang ccache pkg-config bzip2 mold
  # Qt 6
  qt6-base-dev qt6-base-dev-tools libqt6sql6-ibase libqt6sql6-sqlite qt6-5compat-dev qt6-charts-dev
  qt6-multimedia-dev qt6-speech-dev qt6-speech-flite-plugin qt6-declarative-dev libqt6opengl6-dev
  libgl-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n
  # Firebird 3, embedded
  firebird3.0-server-core firebird3.0-utils firebird-dev libfbclient2
  # the Firebird server, which the tests of several workstations start on a port of their own
  firebird3.0-server
  # libcrypto (PBKDF2 for operator passwords)
  libssl-dev
  # data and fonts; voice clips are made at build time
  fonts-noto-cjk unicode-data opencc libopencc-dev espeak-ng lame
  # GStreamer's MP3 decoder, for playing the calling clips
  gstreamer1.0-plugins-good
  # ICU's Chinese calendar, the reference of the lunar-calendar test
  libicu-dev
  # independent readers and screenshots for the tests
  python3-xlrd poppler-utils xvfb xauth imagemagick
  # a real desktop for the window-manager tests: openbox, clicks and window properties
  # (asked of the X server through libxcb)
  openbox xdotool x11-utils libxcb1-dev
  # LibreOffice reads the exported spreadsheets as a second, independent reader
  libreoffice-calc-nogui
  # a real print queue that writes PDF files, for the printing tests
  cups printer-driver-cups-pdf
  # the desktop's keyring for the chat services' keys; the tests' HTTPS chat server makes its certificate with openssl
  qtkeychain-qt6-dev openssl
  # the Secret Service client the keychain library loads, and a session bus and keyring of the keyring tests' own
  libsecret-1-0 dbus-daemon gnome-keyring
)

# One query for all of them (a query per package costs seconds); it fails
# for a package the machine never saw, which is simply missing.
installed=" $(dpkg-query -W -f='${Package} ${Status}\n' "${packages[@]}" 2>/dev/null |
  awk '$NF == "installed" && $(NF-1) == "ok" { print $1 }' | tr '\n' ' ' || true) "
missing=()
for p in "${packages[@]}"; do
  case "$installed" in *" $p "*) ;; *) missing+=("$p") ;; esac
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null; then
    sudo="sudo"
  else
    echo "setup: these packages are missing and installing them needs root: ${missing[*]}" >&2
    exit 1
  fi
fi

echo "setup: installing ${missing[*]}"
log=$(mktemp)
if ! { $sudo apt-get update -qq && \
       DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"; } \
       >"$log" 2>&1; then
  cat "$log" >&2
  echo "setup: could not install: ${missing[*]} (see the apt output above)" >&2
  rm -f "$log"
  exit 1
fi
rm -f "$log"
