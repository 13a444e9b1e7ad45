#!/usr/bin/env bash
# Builds what is missing and starts Ohmara in run/, beside its support files. Arguments go to
# the program, so "./run.sh panel" opens the circuit directory at once.
set -euo pipefail
top="$(cd "$(dirname "$0")" && pwd)"
"$top/scripts/install-deps.sh" build
# The build ./test.sh made serves as it is; without one, a build of the program alone, which
# needs none of the test tools.
build="$top/build"
if [ ! -f "$build/CMakeCache.txt" ]; then
  build="$top/build-run"
  cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DOHMARA_BUILD_TESTS=OFF >/dev/null
fi
# Compiler errors are shown; only the list of steps is kept quiet.
if ! out=$(cmake --build "$build" --target ohmara -j "$(nproc)" 2>&1); then
  printf '%s\n' "$out" | grep -v '^\[[0-9]*/[0-9]*\] ' >&2
  echo "The build failed (messages above); nothing was started." >&2
  exit 1
fi
mkdir -p "$top/run"
# The build regenerates the support files from content/; the program finds them beside it.
for f in HOMEVOLT.API HOMEVOLT.HLP; do ln -sfn "$build/resources/$f" "$top/run/$f"; done
cd "$top/run"
exec "$build/src/ohmara" "$@"
