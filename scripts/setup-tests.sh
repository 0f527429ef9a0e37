#!/usr/bin/env bash
# Installs what the tests need besides what the program needs: the test and
# benchmark libraries, clang for the sanitizer and fuzz build, poppler to
# read printed pages back, LibreOffice to open the exports and the contract
# document, and the Italian locale. Starting the program installs none of it.
set -euo pipefail
cd "$(dirname "$0")"
bash setup.sh
source packages.sh

install_packages \
  clang libclang-rt-14-dev libgtest-dev libgmock-dev libbenchmark-dev \
  xvfb xauth poppler-utils libreoffice-calc-nogui libreoffice-writer-nogui locales

# The text and number tests also run under the Italian locale.
if ! locale -a 2>/dev/null | grep -qi '^it_IT\.utf-\?8$'; then
  "${sudo_cmd[@]}" sed -i 's/^# *\(it_IT.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -q '^it_IT.UTF-8 UTF-8' /etc/locale.gen || echo 'it_IT.UTF-8 UTF-8' | "${sudo_cmd[@]}" tee -a /etc/locale.gen >/dev/null
  "${sudo_cmd[@]}" locale-gen >/dev/null
fi
