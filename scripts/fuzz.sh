#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets with clang into build-fuzz/ and runs each one
# for FUZZ_SECONDS seconds (default 60), starting from its seed corpus in
# fuzz/corpus/<target>/. Inputs that reach new code are kept in
# build-fuzz/corpus/<target>/; crashes, leaks, timeouts and broken checks in
# build-fuzz/findings/<target>/. Exits with status 1 when any target found
# something.
#
# Each engine call must finish within one second. The instrumented build is
# several times slower than a release build, so the fuzzer itself only
# stops at ten seconds a call; afterwards every input it kept, and the
# slowest it met, is replayed through fuzz_engine_release, a build without
# instrumentation, under the one-second limit.
#
#   scripts/fuzz.sh                  build and run every target
#   scripts/fuzz.sh fuzz_engine      build and run the targets named
#   FUZZ_SECONDS=600 scripts/fuzz.sh run longer
#
# Replaying one input:  build-fuzz/fuzz/<target> <file>
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${FUZZ_BUILD:-$root/build-fuzz}"
seconds="${FUZZ_SECONDS:-60}"

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi
install() {
  echo "Installing: $*"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "$@"
}

# clang, and libFuzzer from its runtime package (libclang-rt-<version>-dev).
if ! command -v clang++ >/dev/null; then
  install clang
fi
probe="$(mktemp -d)"
trap 'rm -rf "$probe"' EXIT
echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' > "$probe/probe.cpp"
if ! clang++ -fsanitize=fuzzer,address,undefined "$probe/probe.cpp" -o "$probe/probe" 2>/dev/null; then
  major="$(clang++ -dumpversion | cut -d. -f1)"
  install "libclang-rt-$major-dev"
fi

"$root/scripts/setup.sh"

# The saved-game target needs the Qt storage library, built only with the game.
cmake -S "$root" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DNUMERELLA_FUZZ=ON -DNUMERELLA_SANITIZE=ON -DNUMERELLA_BUILD_GAME=ON \
  -DNUMERELLA_BUILD_TESTS=OFF -DNUMERELLA_BUILD_BENCH=OFF >/dev/null

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(fuzz_puzzle_line fuzz_puzzle_text fuzz_engine fuzz_saved_game fuzz_saved_notes)
fi
build_targets=("${targets[@]}")
for target in "${targets[@]}"; do
  if [ "$target" = fuzz_engine ]; then
    build_targets+=(fuzz_engine_release)
  fi
done
cmake --build "$build" -j"$(nproc)" --target "${build_targets[@]}"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

failed=()
summary=()
for target in "${targets[@]}"; do
  seeds="$root/fuzz/corpus/${target#fuzz_}"
  corpus="$build/corpus/$target"
  findings="$build/findings/$target"
  log="$build/$target.log"
  mkdir -p "$corpus" "$findings"
  echo "== $target: ${seconds}s from $seeds"
  status=0
  NUMERELLA_FUZZ_CALL_LIMIT_MS=10000 "$build/fuzz/$target" -max_total_time="$seconds" -timeout=60 \
    -report_slow_units=2 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$findings/" \
    "$corpus" "$seeds" >"$log" 2>&1 || status=$?
  runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)"
  coverage="$(grep -E '^#[0-9]+' "$log" | tail -1 | grep -oE 'cov: [0-9]+ ft: [0-9]+' || true)"
  line="$target: ${runs:-?} executions, ${coverage:-no coverage figures}, exit status $status"
  if [ "$status" -ne 0 ]; then
    failed+=("$target")
    line+=" — FINDING, see $log and $findings/"
    grep -E 'ERROR|SUMMARY|runtime error|engine_fuzz:|puzzle_text_fuzz:|saved_game_fuzz:|saved_notes_fuzz:|Test unit written' "$log" | head -20 || true
  fi
  if [ "$target" = fuzz_engine ]; then
    replay_log="$build/fuzz_engine_release.log"
    replay_status=0
    mapfile -t slow < <(find "$findings" -name 'slow-unit-*')
    "$build/fuzz/fuzz_engine_release" "$corpus" "$seeds" "${slow[@]}" >"$replay_log" 2>&1 || replay_status=$?
    if [ "$replay_status" -ne 0 ]; then
      failed+=(fuzz_engine_release)
      line+=$'\n'"fuzz_engine_release: FINDING in the release replay, see $replay_log"
      tail -5 "$replay_log"
    else
      line+=$'\n'"fuzz_engine_release: $(tail -1 "$replay_log")"
    fi
  fi
  summary+=("$line")
done

echo "== fuzz summary"
printf '%s\n' "${summary[@]}"
if [ ${#failed[@]} -ne 0 ]; then
  echo "findings in: ${failed[*]}"
  exit 1
fi
