#!/usr/bin/env bash
# Installs, when missing, every Debian package that building, running and testing the program need.
# Safe to run again: it does nothing when everything is present.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config git
  qt6-base-dev qt6-base-dev-tools libgl-dev libqt6sql6-sqlite
  libxlsxwriter-dev qtkeychain-qt6-dev libbenchmark-dev
  fonts-liberation2 fonts-dejavu-core
  qt6-translations-l10n
  desktop-file-utils appstream
  unzip poppler-utils
  cups printer-driver-cups-pdf
  python3-openpyxl
  clang-format
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
"${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
