#!/usr/bin/env bash
# Fuzzes every reader for SECONDS seconds each (default 60) with libFuzzer, AddressSanitizer
# and UndefinedBehaviorSanitizer, starting from the seed corpus and the reproducers. Needs
# clang and libFuzzer (Debian: clang, libclang-rt-14-dev). New inputs go to build-fuzz/work;
# a crash, a leak, a bound broken (abort) or an input slower than 10 s stops that target and
# leaves its input there as crash-*, leak-*, timeout-* or oom-*.
# Usage: fuzz/run.sh [SECONDS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(mission catfile inifile options theater)
build=build-fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCARTAVAL_GUI=OFF -DCARTAVAL_TESTS=OFF -DCARTAVAL_BENCH=OFF -DCARTAVAL_FUZZ=ON \
    "-DCMAKE_CXX_FLAGS=-fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=undefined"
cmake --build "$build" --target fuzz-inputs "${targets[@]/#/fuzz_}"
status=0
for t in "${targets[@]}"; do
    work=$build/work/$t
    mkdir -p "$work"
    echo "== fuzz_$t for $seconds s"
    (cd "$work" && "../../fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 . "../../fuzz/inputs/corpus/$t" "../../fuzz/inputs/repro/$t") || status=1
done
exit $status
