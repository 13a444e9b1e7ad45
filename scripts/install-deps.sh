#!/usr/bin/env bash
# Installs the Debian packages Ohmara needs, when any is missing:
#   scripts/install-deps.sh run     what the program needs to run
#   scripts/install-deps.sh build   that, and what building the program needs (./run.sh)
#   scripts/install-deps.sh test    that, and what the tests, benchmarks and package need
#                                   (./test.sh; the default)
set -euo pipefail
run_packages=(libncursesw6 libcups2 libhpdf-2.3.0 fonts-dejavu-core)
build_packages=(cmake ninja-build g++ libncurses-dev libcups2-dev libhpdf-dev
  nlohmann-json3-dev)
test_packages=(clang clang-format libgtest-dev libgmock-dev libbenchmark-dev python3 tmux
  cups cups-client poppler-utils dpkg-dev man-db python3-jsonschema
  dialog)  # dialog: the peer bench/compare_with_dialog.py measures against

case "${1:-test}" in
  run) packages=("${run_packages[@]}") ;;
  build) packages=("${run_packages[@]}" "${build_packages[@]}") ;;
  test) packages=("${run_packages[@]}" "${build_packages[@]}" "${test_packages[@]}") ;;
  *)
    echo "usage: $0 [run | build | test]" >&2
    exit 2
    ;;
esac

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }
missing=()
if command -v dpkg-query >/dev/null; then
  for p in "${packages[@]}"; do installed "$p" || missing+=("$p"); done
else
  missing=("${packages[@]}")
fi
((${#missing[@]})) || exit 0

if ! command -v apt-get >/dev/null; then
  echo "These packages are missing and apt-get is not available to install them:" >&2
  echo "  ${missing[*]}" >&2
  echo "Install them, or your system's packages of the same libraries and tools, with its" >&2
  echo "package manager, then run this again." >&2
  exit 1
fi
echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || {
    echo "Installing packages needs root, and sudo is not available: run this as root." >&2
    exit 1
  }
  sudo="sudo"
fi
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
