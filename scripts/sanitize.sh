#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the engine, numerella-cli, the game and every test with
# AddressSanitizer and UndefinedBehaviorSanitizer into build-asan/ (or the
# folder given) and runs the tests there, the game's headless (Qt's
# offscreen platform, which leaves no leak at exit). Any sanitizer report
# aborts the test that caused it, so it fails the run.
#
# Tests that are too slow under the sanitizers can take a lighter subset when
# NUMERELLA_SANITIZED=1 is set (it is, below), or carry the ctest label
# "no_sanitize" to be left out of this pass altogether.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build-asan}"

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DNUMERELLA_BUILD_GAME=ON -DNUMERELLA_BUILD_BENCH=OFF -DNUMERELLA_BUILD_TESTS=ON \
  -DNUMERELLA_SANITIZE=ON -DNUMERELLA_FUZZ=OFF -DNUMERELLA_WERROR="${NUMERELLA_WERROR:-OFF}" >/dev/null
cmake --build "$build" -j"$(nproc)"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export QT_QPA_PLATFORM=offscreen
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export NUMERELLA_SANITIZED=1
ctest --test-dir "$build" --output-on-failure -j"$(nproc)" --timeout 900 --label-exclude no_sanitize
