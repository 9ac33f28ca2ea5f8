#!/usr/bin/env bash
# Builds the release programs and manuals (the package preset) and makes the Debian package:
#   build/package/lumetrytool_<version>_amd64.deb
# Install it with: apt-get install ./build/package/lumetrytool_*.deb
# With lintian on the machine, the package is checked too (warnings are printed, errors fail).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset package >/dev/null
cmake --build --preset package
mkdir -p build/package
(cd build/package-build && cpack -G DEB -B "$PWD/../package" >/dev/null)
rm -rf build/package/_CPack_Packages
deb=$(ls -t build/package/lumetrytool_*.deb | head -n 1)
echo "Package: $deb"
if command -v lintian >/dev/null; then
  lintian --fail-on error "$deb"
fi
