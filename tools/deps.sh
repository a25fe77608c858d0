#!/usr/bin/env bash
# Installs the Debian 12 packages Lunavex needs, only those that are missing.
set -euo pipefail
# qt6-base-dev brings Widgets and PrintSupport (libqt6printsupport6, for Print… of the lunation window).
packages=(g++ clang libclang-rt-dev cmake ninja-build ccache qt6-base-dev libgtest-dev libgmock-dev
          libbenchmark-dev libstb-dev fonts-dejavu-core fonts-dejavu-extra xvfb xauth
          python3-icalendar poppler-utils   # the export read back by an iCalendar parser, the PDF page drawn
          dpkg-dev file man-db desktop-file-utils appstream)   # last line: the Debian package and its checks
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
