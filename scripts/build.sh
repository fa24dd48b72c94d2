#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures and builds the project into build/ (or the folder given).
# NUMERELLA_WERROR=ON in the environment makes every warning an error, as in CI.
#
#   scripts/build.sh [BUILD_DIR] [--game-only] [CMAKE_ARGS...]
#
# --game-only builds the game and what it links, and leaves the tests and the
# benchmarks out of the configuration: that is most of the build, and a player
# who only wants to play does not wait for it. A later full build in the same
# folder turns them on again.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
shift || true
extras=ON
target=()
if [ "${1:-}" = "--game-only" ]; then
  shift
  extras=OFF
  target=(--target numerella)
fi
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DNUMERELLA_BUILD_TESTS="$extras" -DNUMERELLA_BUILD_GAME=ON \
  -DNUMERELLA_BUILD_BENCH="$extras" -DNUMERELLA_WERROR="${NUMERELLA_WERROR:-OFF}" "$@" >/dev/null
cmake --build "$build" -j"$(nproc)" "${target[@]}"
