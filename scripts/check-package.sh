#!/usr/bin/env bash
# Makes the Debian package from the finished build in build/ (cpack -G DEB) and checks it: the
# files it holds, the run-time packages it declares, and that the programs it carries run.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
rm -rf "$build/package"
(cd "$build" && cpack -G DEB >package.log 2>&1) || {
  cat "$build/package.log"
  exit 1
}
deb=$(ls "$build"/package/ohmara_*.deb)
echo "Checking $deb"

failed=0
fail() {
  echo "FAILED: $*"
  failed=1
}
contents=$(dpkg-deb -c "$deb" | awk '{print $NF}')
for f in ./usr/bin/ohmara ./usr/bin/ohmara-report ./usr/share/ohmara/HOMEVOLT.API \
  ./usr/share/ohmara/HOMEVOLT.HLP ./usr/share/man/man1/ohmara.1 \
  ./usr/share/man/man1/ohmara-report.1 ./usr/share/doc/ohmara/README.md \
  ./usr/share/doc/ohmara/LICENSE; do
  grep -qx -- "$f" <<<"$contents" || fail "the package lacks $f"
done
# Nothing outside /usr: removing the package leaves nothing behind.
grep -v '^\./usr' <<<"$contents" | grep -vx '\./' && fail "the package has files outside /usr"

depends=$(dpkg-deb -f "$deb" Depends)
for p in libncursesw6 libcups2 libhpdf fonts-dejavu-core; do
  grep -q "$p" <<<"$depends" || fail "Depends lacks $p: $depends"
done

# The unpacked programs run: the version, and a report from the report tool.
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
[[ $("$unpacked/usr/bin/ohmara" --version) == "Ohmara 1.0" ]] || fail "ohmara --version"
echo '{"demand": {"squareFeet": 1500}}' | "$unpacked/usr/bin/ohmara-report" demand-file |
  grep -q 1500 || fail "ohmara-report gave no demand report"
exit "$failed"
