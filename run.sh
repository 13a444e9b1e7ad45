#!/usr/bin/env bash
# Builds what is missing and starts Ohmara in run/, beside its support files. Arguments go to
# the program, so "./run.sh panel" opens the circuit directory at once.
set -euo pipefail
top="$(cd "$(dirname "$0")" && pwd)"
"$top/scripts/install-deps.sh"
cmake -S "$top" -B "$top/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$top/build" --target ohmara -j "$(nproc)" >/dev/null
mkdir -p "$top/run"
# The build regenerates the support files from content/; the program finds them beside it.
for f in HOMEVOLT.API HOMEVOLT.HLP; do ln -sfn "$top/build/resources/$f" "$top/run/$f"; done
cd "$top/run"
exec "$top/build/src/ohmara" "$@"
