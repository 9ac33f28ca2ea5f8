#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the editor need, when missing.
set -euo pipefail
# fonts-liberation2, fonts-wine: metric twins of Arial and Tahoma, so captions take the room
# they were drawn for (the editor loads Wine's Tahoma from its folder).
# poppler-utils: pdftotext for the report's tests.
# qt6-translations-l10n: Qt's own texts (standard buttons, file dialogs) in German.
# desktop-file-utils, appstream, shared-mime-info, file: the installed tree's test validates
# the desktop entry, the AppStream data and the file types, and looks at the icons.
# clang-tidy-14, clang-format-14: the test command's lint and format checks.
packages=(build-essential cmake ninja-build qt6-base-dev qt6-base-dev-tools libgl-dev
  libbenchmark-dev xvfb xauth fonts-dejavu-core poppler-utils qt6-translations-l10n
  fonts-liberation2 fonts-wine desktop-file-utils appstream shared-mime-info file clang-tidy-14
  clang-format-14)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
