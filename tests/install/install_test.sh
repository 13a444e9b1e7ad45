#!/usr/bin/env bash
# The installed program: `cmake --install` of the build into a DESTDIR, then the installed
# ohmara started in a real terminal from an empty folder (its support files found in the
# installed share/ohmara), the installed ohmara-report, and both manual pages rendered.
# Usage: install_test.sh BUILD_DIR
set -uo pipefail
build=$(realpath "${1:?usage: install_test.sh BUILD_DIR}")
# shellcheck source=tests/e2e/tmux_driver.sh
source "$(dirname "$0")/../e2e/tmux_driver.sh"
e2e_start_server
unset OHMARA_DATA

stage="$e2e_dir/stage"
DESTDIR="$stage" cmake --install "$build" --prefix /opt/ohmara >"$e2e_dir/install.log" 2>&1 ||
  { cat "$e2e_dir/install.log"; e2e_fail "cmake --install failed"; e2e_finish; }
prefix="$stage/opt/ohmara"

echo "== the files are where a user looks for them"
for f in bin/ohmara bin/ohmara-report share/ohmara/HOMEVOLT.API share/ohmara/HOMEVOLT.HLP \
  share/man/man1/ohmara.1 share/man/man1/ohmara-report.1 share/doc/ohmara/README.md \
  share/doc/ohmara/LICENSE; do
  [[ -f $prefix/$f ]] || e2e_fail "$f is not installed"
done

echo "== the installed program starts from an empty folder and shows the title screen"
mkdir -p "$e2e_dir/job"
e2e_run title env -C "$e2e_dir/job" OHMARA_PRINTER="file:$e2e_dir/printed" "$prefix/bin/ohmara"
e2e_expect title "Press any key to continue" "the title screen"
e2e_keys title x
e2e_expect title " F1 = Help" "the main screen"
[[ -z $(ls -A "$e2e_dir/job") ]] || e2e_fail "the job folder got files: $(ls -A "$e2e_dir/job")"

echo "== without its support files it names them and the folders it looked in"
mkdir -p "$e2e_dir/bare"
mv "$prefix/share/ohmara" "$prefix/share/ohmara.away"
e2e_run bare env -C "$e2e_dir/bare" "$prefix/bin/ohmara"
e2e_expect bare "Could not locate support files"
e2e_expect bare "$e2e_dir/bare (the current folder): both not found"
e2e_expect bare "share/ohmara (installed)"
e2e_expect_sane bare
mv "$prefix/share/ohmara.away" "$prefix/share/ohmara"

echo "== the installed report tool and the manual pages"
version=$("$prefix/bin/ohmara" --version) || e2e_fail "ohmara --version failed"
[[ $version == "Ohmara 1.0" ]] || e2e_fail "ohmara --version said \"$version\""
echo '{"demand": {"squareFeet": 1500}}' | "$prefix/bin/ohmara-report" demand-file >"$e2e_dir/report" ||
  e2e_fail "ohmara-report failed"
grep -q "1500" "$e2e_dir/report" || e2e_fail "the demand report lacks the square feet"
for page in ohmara ohmara-report; do
  rendered=$(MANWIDTH=80 man -l "$prefix/share/man/man1/$page.1" 2>&1) || e2e_fail "man -l $page.1 failed"
  grep -q "EXIT STATUS" <<<"$rendered" || e2e_fail "$page(1) does not render: $rendered"
  warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' groff -man -Tutf8 -ww -z "$prefix/share/man/man1/$page.1" 2>&1)
  [[ -z $warnings ]] || e2e_fail "$page(1) has roff warnings: $warnings"
done

e2e_finish
