#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the .deb that build_deb.sh made: its control fields, that it holds
# exactly the files listed in EXPECTED_FILES, owned by root and with the
# binaries stripped, and that its version is the project's everywhere: in the
# file name, the control file, the changelog, the AppStream releases and
# numerella-cli --version.
#
#   check_deb.sh DEB_DIR VERSION EXPECTED_FILES
set -euo pipefail
dir=$1
version=$2
expected=$3

arch=$(dpkg --print-architecture)
deb="$dir/numerella_${version}_${arch}.deb"
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

[ -f "$deb" ] || { echo "FAIL: no $deb; the folder holds: $(ls "$dir")" >&2; exit 1; }

field() { dpkg-deb --field "$deb" "$1"; }
expect_field() {
  local value
  value=$(field "$1")
  [ "$value" = "$2" ] || fail "control field $1 is '$value', expected '$2'"
}
expect_field Package numerella
expect_field Version "$version"
expect_field Architecture "$arch"
expect_field Section games
expect_field Priority optional
[ -n "$(field Maintainer)" ] || fail "no Maintainer field"
[ "$(field Description | head -1)" = "Sudoku game with hints that explain the next step" ] \
  || fail "Description synopsis is '$(field Description | head -1)'"
[ "$(field Description | wc -l)" -gt 3 ] || fail "Description has no long text"
# dpkg-shlibdeps found the libraries the two binaries link against.
depends=$(field Depends)
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
  [[ ", $depends," == *", $library "* ]] || fail "Depends lacks $library: $depends"
done
expect_field Recommends fonts-liberation

# Every file, and nothing else; every entry owned by root.
listing=$(dpkg-deb --contents "$deb")
if grep -v ' root/root ' <<<"$listing" >/dev/null; then
  fail "entries not owned by root/root:"$'\n'"$(grep -v ' root/root ' <<<"$listing")"
fi
actual=$(awk '$1 !~ /^d/ { sub(/^\./, "", $6); print $6 }' <<<"$listing" | sort)
if ! diff_out=$(diff <(grep -v '^#' "$expected" | sort) <(echo "$actual")); then
  fail "files differ from $expected (< missing, > unexpected):"$'\n'"$diff_out"
fi

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb --extract "$deb" "$root"

for binary in usr/games/numerella usr/bin/numerella-cli; do
  description=$(file -b "$root/$binary")
  [[ "$description" == *ELF*", stripped"* ]] || fail "$binary is not a stripped ELF file: $description"
done

# The desktop entry starts a program the package holds, on the search path.
exec_line=$(sed -n 's/^Exec=//p' "$root/usr/share/applications/io.github.numerella.Numerella.desktop")
[ -x "$root/usr/games/${exec_line%% *}" ] || fail "desktop entry runs '$exec_line', which is not in usr/games"

# One version everywhere.
cli_version=$("$root/usr/bin/numerella-cli" --version) || fail "numerella-cli --version failed"
# The game answers --version and --help from the package, with no display.
game_version=$(env -u DISPLAY -u WAYLAND_DISPLAY "$root/usr/games/numerella" --version) \
  || fail "numerella --version failed"
[ "$game_version" = "numerella $version" ] || fail "numerella --version says '$game_version'"
env -u DISPLAY -u WAYLAND_DISPLAY "$root/usr/games/numerella" --help | grep -q -- '--lang <CODE>' \
  || fail "numerella --help does not name --lang"
[ "$cli_version" = "numerella-cli $version" ] || fail "numerella-cli --version says '$cli_version'"
changelog_top=$(gzip -dc "$root/usr/share/doc/numerella/changelog.gz" | head -1)
[[ "$changelog_top" == "numerella ($version) "* ]] || fail "changelog starts '$changelog_top'"
newest_release=$(grep -m1 -o '<release version="[^"]*"' "$root/usr/share/metainfo/io.github.numerella.Numerella.metainfo.xml")
[ "$newest_release" = "<release version=\"$version\"" ] || fail "metainfo's newest release is $newest_release"
for page in usr/share/man/man1/numerella-cli.1.gz usr/share/man/man6/numerella.6.gz; do
  gzip -dc "$root/$page" | grep -q "^\.TH .* \"Numerella $version\"" || fail "$page is not of version $version"
done
[ "$(head -1 "$root/usr/share/doc/numerella/copyright")" = \
  "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ] \
  || fail "copyright is not in the machine-readable format"

if [ "$failures" -ne 0 ]; then
  echo "$failures failures in $deb" >&2
  exit 1
fi
echo "$deb: $(wc -l <<<"$actual") files, control fields, owners, stripping and version $version checked"
