#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks the installed tree as a desktop and a
# packager see it: every file in its place, a valid desktop entry, valid AppStream data, file
# types that shared-mime-info reads, and programs that run from there.
#   check_install.sh BUILD_DIR APP_ID VERSION
set -euo pipefail
build=$1
id=$2
version=$3
prefix=$(mktemp -d)
home=$(mktemp -d)
trap 'rm -rf "$prefix" "$home"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

for f in bin/lumetrytool bin/lumetrytool-cli \
    share/lumetrytool/Lumetrytool_V2_05.ini \
    share/lumetrytool/VX_LumS_V2_00_ger.pdf share/lumetrytool/VX_LumS_V2_00_eng.pdf \
    share/lumetrytool/manual/de.md share/lumetrytool/manual/en.md \
    share/lumetrytool/manual/de/memory.png share/lumetrytool/manual/en/memory.png \
    "share/applications/$id.desktop" "share/mime/packages/$id.xml" \
    "share/metainfo/$id.metainfo.xml" \
    share/man/man1/lumetrytool.1.gz share/man/man1/lumetrytool-cli.1.gz \
    share/doc/lumetrytool/copyright share/doc/lumetrytool/changelog.gz; do
  [ -e "$prefix/$f" ] || fail "$f is not installed"
done
for size in 16 22 24 32 48 64 128 256; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
  [ -e "$icon" ] || fail "no ${size}px icon"
  file "$icon" | grep -q "$size x $size" || fail "the ${size}px icon is $(file -b "$icon")"
done
# Nothing of the build's own configuration beside the installed programs: an installed
# program keeps its configuration in the user's folder.
[ ! -e "$prefix/bin/Lumetrytool_V2_05.ini" ] || fail "a configuration beside the installed programs"

desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "desktop entry"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$id.metainfo.xml" ||
  appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" || fail "AppStream data"
mkdir -p "$home/mime/packages"
cp "$prefix/share/mime/packages/$id.xml" "$home/mime/packages/"
update-mime-database "$home/mime" || fail "file types"
grep -q "application/x-lumetry-settings" "$home/mime/mime.cache" || fail "settings type not registered"

# The versions agree: the program's, the manual pages' and the AppStream release's.
said=$("$prefix/bin/lumetrytool-cli" --version)
[ "$said" = "lumetrytool-cli $version" ] || fail "--version says '$said'"
zcat "$prefix/share/man/man1/lumetrytool-cli.1.gz" | grep -q "lumetrytool $version" || fail "man page version"
grep -q "release version=\"$version\"" "$prefix/share/metainfo/$id.metainfo.xml" || fail "AppStream version"

# The installed tool finds its configuration by the rule: none in the user's folder yet, so
# the shipped one is copied there and used.
out=$(HOME="$home" XDG_CONFIG_HOME="$home/config" "$prefix/bin/lumetrytool-cli" describe /dev/null 2>&1 || true)
[ -e "$home/config/Lumetrytool/Lumetrytool_V2_05.ini" ] || fail "no user configuration made: $out"
cmp -s "$home/config/Lumetrytool/Lumetrytool_V2_05.ini" "$prefix/share/lumetrytool/Lumetrytool_V2_05.ini" ||
  fail "the user's configuration is no copy of the shipped one"
echo "installed tree checked"
