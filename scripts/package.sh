#!/usr/bin/env bash
# Builds the release preset and makes the Debian package of it:
#   build/package/lumetrytool_<version>_amd64.deb
# Install it with: apt-get install ./build/package/lumetrytool_*.deb
# With lintian on the machine, the package is checked too (warnings are printed, errors fail).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release
mkdir -p build/package
(cd build/release && cpack -G DEB -B "$PWD/../package" >/dev/null)
rm -rf build/package/_CPack_Packages
deb=$(ls -t build/package/lumetrytool_*.deb | head -n 1)
echo "Package: $deb"
if command -v lintian >/dev/null; then
  lintian --fail-on error "$deb"
fi
