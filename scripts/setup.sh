#!/usr/bin/env bash
# Installs what Tecnodesk needs to build and run on a Debian machine.
# Packages already present are not fetched again, so a second run is quick.
set -euo pipefail
source "$(dirname "$0")/packages.sh"

install_packages \
  build-essential cmake ninja-build \
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-translations-l10n qt6-l10n-tools libgl-dev \
  fonts-liberation2 libacl1-dev
