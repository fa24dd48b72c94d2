#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures and builds the project into build/ (or the folder given).
# NUMERELLA_WERROR=ON in the environment makes every warning an error, as in CI.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
shift || true
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DNUMERELLA_BUILD_TESTS=ON -DNUMERELLA_BUILD_GAME=ON -DNUMERELLA_BUILD_BENCH=ON \
  -DNUMERELLA_WERROR="${NUMERELLA_WERROR:-OFF}" "$@" >/dev/null
cmake --build "$build" -j"$(nproc)"
