#!/usr/bin/env bash
# Installs every Debian package that the build, the program and the tests need.
# Idempotent: asks apt only for what is missing, and refreshes the package lists first only then.
set -euo pipefail

packages=(
  g++ cmake ninja-build ccache pkg-config clang-format-16
  qt6-base-dev qt6-base-dev-tools libgl-dev qt6-svg-dev qt6-translations-l10n
  libqt6sql6-sqlite libqt6sql6-psql
  qt6-multimedia-dev qt6-serialport-dev qt6-charts-dev libqt6opengl6-dev
  libsqlite3-dev libpq-dev libxlsxwriter-dev libzip-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev python3
  postgresql-15
  libreoffice-calc-nogui poppler-utils chromium
  # Carlito has Calibri's widths: without it LibreOffice lays the workbooks' "Calibri" out in a
  # wider font and the letter-size invoice spills onto a second page.
  fonts-crosextra-carlito
  # Liberation Sans has Arial's widths: the screens are laid out in "Arial", and in the wider
  # fallback font (DejaVu Sans) the till's screen with its attendance panel overflows 1024 px.
  fonts-liberation2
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

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
