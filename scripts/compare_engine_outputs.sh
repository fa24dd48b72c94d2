#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Compares every output of scripts/engine_outputs.sh between a reference
# commit and a numerella-cli built from the working tree; any difference
# fails. A change that only makes the engine faster must pass.
#
#   scripts/compare_engine_outputs.sh [REF] [CLI]
#   defaults: REF = the merge base of HEAD and main, CLI = build/cli/numerella-cli
#
# The reference tool is built once per commit in a temporary worktree, with
# only the tool's target, and kept with its outputs under
# build/reference/<commit>/; the outputs are made again when the output
# scripts change. The working tree's own outputs go to build/engine-outputs/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
ref="$(git rev-parse --verify "${1:-$(git merge-base HEAD main)}^{commit}")"
cli="${2:-build/cli/numerella-cli}"

cache="$root/build/reference/$ref"
mkdir -p "$cache"
if [ ! -x "$cache/numerella-cli" ]; then
    echo "building the reference tool of $ref ..."
    tree="$(mktemp -d)"
    git worktree add --detach "$tree/src" "$ref" >/dev/null
    trap 'git worktree remove --force "$tree/src" >/dev/null 2>&1 || true; rm -rf "$tree"' EXIT
    cmake -S "$tree/src" -B "$tree/build" -DCMAKE_BUILD_TYPE=Release -DNUMERELLA_BUILD_GAME=OFF \
        -DNUMERELLA_BUILD_TESTS=OFF -DNUMERELLA_BUILD_BENCH=OFF >/dev/null
    cmake --build "$tree/build" --target numerella-cli -j"$(nproc)" >/dev/null
    cp "$tree/build/cli/numerella-cli" "$cache/numerella-cli"
fi

# Outputs depend on the scripts that make them and the sets they read as
# well as on the tool.
stamp="$(cat scripts/engine_outputs.sh scripts/random_grids.py bench/data/*.txt | sha1sum | cut -c1-12)"
want="$cache/outputs-$stamp"
if [ ! -d "$want" ]; then
    echo "reference outputs of $ref ..."
    scripts/engine_outputs.sh "$cache/numerella-cli" "$want.part" >/dev/null
    mv "$want.part" "$want"
fi

got="$root/build/engine-outputs"
rm -rf "$got"
echo "outputs of $cli ..."
scripts/engine_outputs.sh "$cli" "$got" >/dev/null

status=0
files=0
lines=0
for file in "$want"/*.jsonl; do
    name="$(basename "$file")"
    files=$((files + 1))
    lines=$((lines + $(wc -l <"$file")))
    if ! cmp -s "$file" "$got/$name"; then
        echo "DIFFERENT: $name" >&2
        cmp "$file" "$got/$name" >&2 || true
        status=1
    fi
done
for file in "$got"/*.jsonl; do
    [ -e "$want/$(basename "$file")" ] || { echo "EXTRA: $(basename "$file")" >&2; status=1; }
done
if [ "$status" -eq 0 ]; then
    echo "identical: $files files, $lines lines, against $ref"
fi
exit "$status"
