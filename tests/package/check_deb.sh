#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the two .deb files that scripts/package.sh made: their control
# fields, that each holds exactly the files its list names, owned by root and
# with the binaries stripped, that the tool needs nothing beyond the C and
# C++ runtime, and that the version is the project's everywhere: in the file
# names, the control files, the changelogs, the AppStream releases and
# numerella-cli --version.
#
#   check_deb.sh DEB_DIR VERSION LIST_DIR
set -euo pipefail
dir=$1
version=$2
lists=$3

arch=$(dpkg --print-architecture)
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

# check_package NAME SECTION SYNOPSIS BINARY: the fields and files of one .deb,
# unpacked into $root/NAME.
check_package() {
  local name=$1 section=$2 synopsis=$3 binary=$4
  local deb="$dir/${name}_${version}_${arch}.deb"
  [ -f "$deb" ] || { fail "no $deb; the folder holds: $(ls "$dir")"; return; }
  field() { dpkg-deb --field "$deb" "$1"; }
  local -A expected=([Package]=$name [Version]=$version [Architecture]=$arch [Section]=$section [Priority]=optional)
  local key
  for key in "${!expected[@]}"; do
    [ "$(field "$key")" = "${expected[$key]}" ] || fail "$name: field $key is '$(field "$key")', expected '${expected[$key]}'"
  done
  [ -n "$(field Maintainer)" ] || fail "$name: no Maintainer field"
  [ "$(field Description | head -1)" = "$synopsis" ] || fail "$name: synopsis is '$(field Description | head -1)'"
  [ "$(field Description | wc -l)" -gt 3 ] || fail "$name: Description has no long text"

  local listing actual diff_out
  listing=$(dpkg-deb --contents "$deb")
  if grep -v ' root/root ' <<<"$listing" >/dev/null; then
    fail "$name: entries not owned by root/root:"$'\n'"$(grep -v ' root/root ' <<<"$listing")"
  fi
  actual=$(awk '$1 !~ /^d/ { sub(/^\./, "", $6); print $6 }' <<<"$listing" | sort)
  if ! diff_out=$(diff <(grep -v '^#' "$lists/deb_files_$name.txt" | sort) <(echo "$actual")); then
    fail "$name: files differ from deb_files_$name.txt (< missing, > unexpected):"$'\n'"$diff_out"
  fi

  mkdir -p "$root/$name"
  dpkg-deb --extract "$deb" "$root/$name"
  local description
  description=$(file -b "$root/$name/$binary")
  [[ "$description" == *ELF*", stripped"* ]] || fail "$binary is not a stripped ELF file: $description"
  local changelog_top
  changelog_top=$(gzip -dc "$root/$name/usr/share/doc/$name/changelog.gz" | head -1)
  [[ "$changelog_top" == "numerella ($version) "* ]] || fail "$name: changelog starts '$changelog_top'"
  [ "$(head -1 "$root/$name/usr/share/doc/$name/copyright")" = \
    "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ] \
    || fail "$name: copyright is not in the machine-readable format"
}

check_package numerella games "Sudoku game with hints that explain the next step" usr/games/numerella
check_package numerella-cli utils "Sudoku solver, grader and generator for the terminal" usr/bin/numerella-cli

game_deb="$dir/numerella_${version}_${arch}.deb"
cli_deb="$dir/numerella-cli_${version}_${arch}.deb"
if [ -f "$game_deb" ] && [ -f "$cli_deb" ]; then
  # dpkg-shlibdeps found the libraries the binaries link against, and the
  # tool's are the C and C++ runtime alone.
  depends=$(dpkg-deb --field "$game_deb" Depends)
  for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6; do
    [[ ", $depends," == *", $library "* ]] || fail "numerella: Depends lacks $library: $depends"
  done
  [ "$(dpkg-deb --field "$game_deb" Recommends)" = fonts-liberation ] || fail "numerella: Recommends is not fonts-liberation"
  cli_depends=$(dpkg-deb --field "$cli_deb" Depends | tr -d ' ' | tr ',' '\n' | sed 's/(.*//' | sort | tr '\n' ' ')
  [ "$cli_depends" = "libc6 libgcc-s1 libstdc++6 " ] || fail "numerella-cli depends on more than the runtime: $cli_depends"

  # The desktop entry starts a program the package holds, on the search path.
  exec_line=$(sed -n 's/^Exec=//p' "$root/numerella/usr/share/applications/io.github.numerella.Numerella.desktop")
  [ -x "$root/numerella/usr/games/${exec_line%% *}" ] || fail "desktop entry runs '$exec_line', which is not in usr/games"

  # The game answers --version and --help from the package, with no display.
  game_version=$(env -u DISPLAY -u WAYLAND_DISPLAY "$root/numerella/usr/games/numerella" --version) \
    || fail "numerella --version failed"
  [ "$game_version" = "numerella $version" ] || fail "numerella --version says '$game_version'"
  env -u DISPLAY -u WAYLAND_DISPLAY "$root/numerella/usr/games/numerella" --help | grep -q -- '--lang <CODE>' \
    || fail "numerella --help does not name --lang"
  cli_version=$("$root/numerella-cli/usr/bin/numerella-cli" --version) || fail "numerella-cli --version failed"
  [ "$cli_version" = "numerella-cli $version" ] || fail "numerella-cli --version says '$cli_version'"
  newest_release=$(grep -m1 -o '<release version="[^"]*"' "$root/numerella/usr/share/metainfo/io.github.numerella.Numerella.metainfo.xml")
  [ "$newest_release" = "<release version=\"$version\"" ] || fail "metainfo's newest release is $newest_release"
  for page in numerella-cli/usr/share/man/man1/numerella-cli.1.gz numerella/usr/share/man/man6/numerella.6.gz; do
    gzip -dc "$root/$page" | grep -q "^\.TH .* \"Numerella $version\"" || fail "$page is not of version $version"
  done
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures failures in $dir" >&2
  exit 1
fi
echo "numerella and numerella-cli $version: control fields, files, owners, stripping, dependencies and version checked"
