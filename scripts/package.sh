#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian source package and its two binary packages, numerella
# (the game) and numerella-cli (the tool), with dpkg-buildpackage and the
# rules in debian/, then checks all of them with lintian. The sources are
# copied first into BUILD_DIR/numerella-<version>/ (the files git knows, and
# new ones it does not ignore), so that no build folder of the working tree
# ends up in the source package. Everything lands in BUILD_DIR
# (build-package/ unless given): numerella_<version>.dsc and .tar.xz,
# numerella_<version>_<arch>.deb, numerella-cli_<version>_<arch>.deb and the
# .changes. Prints the paths of the two .deb files last.
#
# SOURCE_DATE_EPOCH is the time of the last commit (or kept when already
# set), so that two builds of the same commit give the same bytes
# (scripts/check_reproducible.sh checks that).
#
#   scripts/package.sh [BUILD_DIR]
#   sudo apt-get install ./build-package/numerella_*.deb ./build-package/numerella-cli_*.deb
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$(mkdir -p "${1:-$root/build-package}" && cd "${1:-$root/build-package}" && pwd)"

"$root/scripts/setup.sh"

version=$(dpkg-parsechangelog -l "$root/debian/changelog" -S Version)
arch=$(dpkg --print-architecture)
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH=$(git -C "$root" log -1 --format=%ct 2>/dev/null || dpkg-parsechangelog -l "$root/debian/changelog" -S Timestamp)
fi
export SOURCE_DATE_EPOCH

src="$out/numerella-$version"
rm -rf "$src" "$out"/numerella_"$version"* "$out"/numerella-cli_"$version"* "$out"/numerella*.buildinfo
mkdir -p "$src"
if git -C "$root" rev-parse --git-dir >/dev/null 2>&1; then
  (cd "$root" && git ls-files -z --cached --others --exclude-standard | while IFS= read -r -d '' f; do
    [ -e "$f" ] && printf '%s\0' "$f"
  done | tar --null -T - -cf - | tar -C "$src" -xf -)
else
  tar -C "$root" --exclude='./build*' --exclude=./.git -cf - . | tar -C "$src" -xf -
fi

# The source package records modes: the same whatever the umask of the build.
find "$src" -type d -exec chmod 0755 {} +
find "$src" -type f -exec chmod go-w,a+r {} +

jobs=$(nproc)
(cd "$src" && DEB_BUILD_OPTIONS="parallel=$jobs ${DEB_BUILD_OPTIONS:-}" \
  dpkg-buildpackage -us -uc --build=full >"$out/dpkg-buildpackage.log" 2>&1) || {
  tail -40 "$out/dpkg-buildpackage.log" >&2
  exit 1
}
rm -rf "$src"

changes="$out/numerella_${version}_${arch}.changes"
lintian --pedantic -I --fail-on error,warning,info,pedantic --tag-display-limit 0 \
  "$changes"
echo "$out/numerella_${version}_${arch}.deb"
echo "$out/numerella-cli_${version}_${arch}.deb"
