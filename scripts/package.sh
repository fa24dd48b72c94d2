#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package numerella_<version>_<arch>.deb: a Release build of
# the game and numerella-cli alone, in a folder of its own (build-package/, or
# the folder given), with the prefix /usr and Debian's hardening flags, packed
# by CPack and checked with lintian (which fails it on an error and lists its
# warnings). Prints the path of the package last.
#
#   scripts/package.sh [BUILD_DIR]
#   sudo apt-get install ./build-package/numerella_*.deb
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build-package}"

"$root/scripts/setup.sh"

# The compiler and linker flags every Debian package is built with.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags="$(dpkg-buildflags --get LDFLAGS)"

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DNUMERELLA_BUILD_GAME=ON -DNUMERELLA_BUILD_TESTS=OFF -DNUMERELLA_BUILD_BENCH=OFF \
  -DNUMERELLA_SANITIZE=OFF -DNUMERELLA_FUZZ=OFF -DNUMERELLA_WERROR="${NUMERELLA_WERROR:-OFF}" \
  -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" >/dev/null
cmake --build "$build" -j"$(nproc)"
rm -f "$build"/numerella_*.deb
(cd "$build" && cpack -G DEB >/dev/null)

deb=("$build"/numerella_*.deb)
lintian --fail-on error --display-info --tag-display-limit 0 "${deb[0]}"
echo "${deb[0]}"
