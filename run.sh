#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the game (and nothing the game does not
# need: no tests, no benchmarks), and starts it. ./test.sh builds the rest in
# the same folder.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
scripts/build.sh build --game-only
exec build/game/numerella "$@"
