#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and starts the game.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
scripts/build.sh build
if [ -x build/game/numerella ]; then
  exec build/game/numerella "$@"
fi
exec build/cli/numerella-cli --help
