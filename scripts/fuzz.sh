#!/usr/bin/env bash
# Builds the fuzz targets of the support-file readers with clang in build-fuzz/ and runs each
# for a bounded time (OHMARA_FUZZ_SECONDS, 60 by default) under the address and
# undefined-behaviour sanitizers, seeded from the files the build generates from content/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${OHMARA_FUZZ_SECONDS:-60}"

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target ohmara_resource_files -j "$(nproc)" >/dev/null
cmake -S . -B build-fuzz -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DOHMARA_FUZZ=ON -DOHMARA_BUILD_TESTS=OFF >/dev/null
cmake --build build-fuzz --target screen_definition_fuzzer help_file_fuzzer job_document_fuzzer \
  -j "$(nproc)" >/dev/null

# Seeds: the generated files behind the first byte, which picks the reader and the entry.
api=build/resources/HOMEVOLT.API
hlp=build/resources/HOMEVOLT.HLP
rm -rf build-fuzz/seeds
mkdir -p build-fuzz/seeds/api build-fuzz/seeds/hlp build-fuzz/corpus/api build-fuzz/corpus/hlp
seed() { printf "\\$(printf %03o "$2")" | cat - "$3" >"build-fuzz/seeds/$1/$4"; }
# Reader r (form, bar, menu, colour set, word) and number n: byte (n + 1) x 5 + r.
seed api 11 "$api" menu-bar-1
seed api 13 "$api" colour-set-1
seed api 23 "$api" colour-set-3
seed api 10 "$api" form-1
seed hlp 1 "$hlp" screen-0
seed hlp 2 "$hlp" screen-1
# Screen 0 alone, as separate-files mode stores it.
position=$(od -An -tu4 -j82 -N4 "$hlp" | tr -d ' ')
tail -c "+$position" "$hlp" >build-fuzz/0.BKI
seed hlp 7 build-fuzz/0.BKI screen-file

run() {
  local fuzzer=$1 kind=$2
  echo "Fuzzing $fuzzer for ${seconds}s"
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    "build-fuzz/$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 "build-fuzz/corpus/$kind" "build-fuzz/seeds/$kind" 2>"build-fuzz/$fuzzer.log" ||
    {
      tail -n 60 "build-fuzz/$fuzzer.log"
      exit 1
    }
  grep -E '^stat::number_of_executed_units' "build-fuzz/$fuzzer.log"
}
run screen_definition_fuzzer api
run help_file_fuzzer hlp
# The batch document reader, seeded with a job of every worksheet (first byte: the kind).
mkdir -p build-fuzz/seeds/job build-fuzz/corpus/job
printf '\004{"format":"ohmara-job/1","address":{"project":"A"},"demand":{"squareFeet":2000,"motors":[{"amps":1.5}]},"singleRate":{"rows":[{"unitName":"X","amps":10}]},"dualRate":{"rateACents":9.5},"circuits":{"descriptions":["Range"]}}' \
  >build-fuzz/seeds/job/job
run job_document_fuzzer job
