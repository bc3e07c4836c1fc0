#!/usr/bin/env bash
# Fuzzes the GIF picture class with libFuzzer for a while: fuzz/run.sh [SECONDS]
# Seeds come from the third-party GIF suites and the test fixtures; what it finds
# lands in fuzz/out/ and should become a fixture in tests/fuzz/data/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}

. tools/deps.sh
zahlorin_install_packages "${ZAHLORIN_RUN_PACKAGES[@]}" clang-14 libfuzzer-14-dev libclang-rt-14-dev

cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 -DZAHLORIN_BUILD_FUZZ=ON >/dev/null
cmake --build build/fuzz --target gif_fuzzer -j"$(nproc)"

corpus=fuzz/corpus-work
seeds=build/fuzz/seeds
mkdir -p "$corpus" "$seeds" fuzz/out
if [ -z "$(ls -A "$seeds")" ]; then
    i=0
    while IFS= read -r -d '' f; do
        cp "$f" "$seeds/seed-$((i++)).gif"
    done < <(find ../shared/corpus tests/gif/data tests/fuzz/data -name '*.gif' -print0 2>/dev/null)
fi

build/fuzz/fuzz/gif_fuzzer -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len=65536 -dict=fuzz/gif.dict -artifact_prefix=fuzz/out/ -print_final_stats=1 \
    "$corpus" "$seeds"
