#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Brings the translations (translations/numerella_*.ts) up to date with the
# texts of the game's sources (lupdate, through the build's
# numerella_session_lupdate target).
# New texts come in unfinished: translate them in the file (or with
# linguist) before committing; the translation test fails until then.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build}
if [ ! -f "$build/CMakeCache.txt" ]; then
  scripts/build.sh "$build"
fi
cmake --build "$build" --target numerella_session_lupdate
