#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Tries the two packages as a new user of Debian 12 would: in a minimal
# bookworm made by debootstrap (as root, reaching Debian's mirror), it
# installs numerella-cli alone (which must bring in nothing else), runs it,
# installs the game, asks it for --version and --help, starts it headless for
# a few seconds, alone and with a puzzle file, then purges both
# and checks that no file of theirs is left. Not part of ./test.sh: it
# downloads a Debian system.
#
#   scripts/check_install.sh DEB_DIR [CHROOT_DIR]
set -euo pipefail
debs="$(cd "$1" && pwd)"
root="${2:-$(mktemp -d)}"
version=$(dpkg-parsechangelog -l "$(dirname "$0")/../debian/changelog" -S Version)
arch=$(dpkg --print-architecture)

[ -x "$root/usr/bin/apt-get" ] || debootstrap --variant=minbase bookworm "$root" http://deb.debian.org/debian >/dev/null
cp /etc/resolv.conf "$root/etc/"
cp "$debs/numerella_${version}_${arch}.deb" "$debs/numerella-cli_${version}_${arch}.deb" "$root/tmp/"
mount -t proc proc "$root/proc"
trap 'umount "$root/proc"' EXIT

chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin:/usr/games DEBIAN_FRONTEND=noninteractive bash -euo pipefail -c "
apt-get update -qq
# A chroot used before starts without them.
apt-get purge -y -qq numerella numerella-cli >/dev/null 2>&1 || true
apt-get install -y -qq --no-install-recommends /tmp/numerella-cli_${version}_${arch}.deb >/tmp/cli.log
set_up=\$(grep -c '^Setting up' /tmp/cli.log)
[ \"\$set_up\" -eq 1 ] || { echo \"numerella-cli brought in \$((set_up - 1)) other packages\" >&2; exit 1; }
numerella-cli --version
echo 530070000600195000098000060800060003400803001700020006060000280000419005000080079 | numerella-cli solve >/dev/null
apt-get install -y -qq --no-install-recommends /tmp/numerella_${version}_${arch}.deb >/tmp/game.log
mkdir -m 0700 -p /run/user-test
status=0
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=/run/user-test timeout 3 /usr/games/numerella || status=\$?
[ \"\$status\" -eq 124 ] || { echo \"the game ended by itself with \$status\" >&2; exit 1; }
numerella --version
numerella --help | grep -q -- '--lang'
# A puzzle file opened as the desktop entry opens one.
echo 530070000600195000098000060800060003400803001700020006060000280000419005000080079 >/tmp/puzzle.sdk
status=0
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=/run/user-test timeout 3 /usr/games/numerella /tmp/puzzle.sdk || status=\$?
[ \"\$status\" -eq 124 ] || { echo \"the game with a file ended by itself with \$status\" >&2; exit 1; }
apt-get purge -y -qq numerella numerella-cli >/dev/null
! dpkg -l numerella numerella-cli 2>/dev/null | grep -q '^ii'
left=\$(find /usr /etc -name '*numerella*' | grep -v '^/tmp' || true)
[ -z \"\$left\" ] || { echo \"left behind: \$left\" >&2; exit 1; }
echo 'installed, ran and removed cleanly'
"
