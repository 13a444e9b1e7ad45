#!/usr/bin/env bash
# Ohmara's main menu in a real terminal (tmux, 80 x 25): the title screen, the menus, the quit
# question, the blank forms on a file printer, the address lines saved and read at the next
# start, a worksheet word on the command line, and the missing support files.
# Usage: shell_journey_test.sh PATH/TO/ohmara RESOURCE_DIR FORMS_GOLDEN_DIR
set -uo pipefail
program=${1:?usage: shell_journey_test.sh PATH/TO/ohmara RESOURCE_DIR FORMS_GOLDEN_DIR}
resources=${2:?the folder holding HOMEVOLT.API and HOMEVOLT.HLP}
goldens=${3:?the folder of the blank forms as printed}
program=$(realpath "$program")
resources=$(realpath "$resources")
goldens=$(realpath "$goldens")
# shellcheck source=tests/e2e/tmux_driver.sh
source "$(dirname "$0")/tmux_driver.sh"
e2e_start_server

run="$e2e_dir/run"
mkdir -p "$run"
cp "$resources/HOMEVOLT.API" "$resources/HOMEVOLT.HLP" "$run/"
printed="$e2e_dir/printed.prn"
# The program starts in the run folder, printing into a file, with a plain shell.
cat >"$e2e_dir/start" <<START
#!/bin/sh
cd "\$1" || exit 99
shift
OHMARA_PRINTER="file:$printed" SHELL=/bin/sh exec "$program" "\$@"
START
chmod +x "$e2e_dir/start"

# Escape is told from Alt+key by the pause after it.
escape_then() {
  e2e_keys "$1" Escape
  sleep 0.3
  e2e_keys "$1" "${@:2}"
}

wait_for_bytes() {
  local i
  for ((i = 0; i < 100; i++)); do
    [[ -f $1 ]] && (($(wc -c <"$1") >= $2)) && return 0
    sleep 0.1
  done
  e2e_fail "$1 did not reach $2 bytes"
  return 1
}

echo "== the options, without a terminal"
"$program" --help </dev/null | grep -qF "Usage: ohmara" || e2e_fail "--help gave no usage"
[[ $("$program" --version </dev/null) == "Ohmara 1.0" ]] || e2e_fail "--version gave no version"
"$program" --colour </dev/null 2>/dev/null
[[ $? == 2 ]] || e2e_fail "an unknown option did not end with status 2"

echo "== first start, with no homevolt.cfg: the title screen"
e2e_run first "$e2e_dir/start" "$run"
e2e_expect first "Press any key to continue" || e2e_finish
e2e_expect first "R E S I D E N T I A L"
e2e_expect first "Version 1.0"
e2e_keys first x
e2e_expect first " F1 = Help"
e2e_expect_row first 25 " F1 = Help           The Ohmara  Residential Electrical Worksheets  Version 1.0"
[[ -e $run/homevolt.cfg ]] && e2e_fail "start-up made homevolt.cfg"

echo "== every menu opens"
check_menu() {
  e2e_keys first "$1"
  e2e_expect first "$2" "menu $1"
  e2e_keys first Escape
  sleep 0.3
}
check_menu M-d "Dwelling demand worksheet"
check_menu M-c "Dual-rate worksheet"
check_menu M-p "Print blank directory"
check_menu M-e "Address and report heading"
check_menu M-q "Command shell"

echo "== Escape and No keep the main screen"
e2e_keys first Escape
e2e_expect first "Are you sure you want to quit?"
e2e_keys first n
sleep 0.3
e2e_screen first | grep -qF "Are you sure" && e2e_fail "the quit question stayed after No"
e2e_expect first "Demand  Cost  Panel  Extras  Quit"

echo "== the five blank forms on the file printer"
expected="$e2e_dir/expected.prn"
: >"$expected"
print_form() {
  e2e_keys first "$1"
  sleep 0.2
  e2e_keys first "$2"
  cat "$goldens/$3" >>"$expected"
  wait_for_bytes "$printed" "$(wc -c <"$expected")"
  e2e_expect first " F1 = Help" "back on the main screen after $3"
}
print_form M-d p single-dwelling-demand.prn
print_form M-c p single-rate-cost.prn
print_form M-c u dual-rate-cost.prn
print_form M-p p circuit-directory.prn
print_form M-e n proposal.prn
cmp -s "$printed" "$expected" || e2e_fail "the printed forms differ from the stored ones"

echo "== the address lines, saved with F3"
e2e_keys first M-e
sleep 0.2
e2e_keys first a
e2e_expect first "Report Heading"
e2e_expect first "F3 = Save the current screen"
e2e_keys first "Jane Doe" Tab "1 Elm Street"
e2e_keys first F3
e2e_expect first "Screen saved"
e2e_expect first " F1 = Help" "back on the main screen after saving"
[[ $(wc -c <"$run/homevolt.cfg") == 343 ]] || e2e_fail "homevolt.cfg is not 343 bytes"

echo "== Escape and Yes end the program"
e2e_keys first Escape
e2e_expect first "Are you sure you want to quit?"
e2e_keys first y
e2e_expect first "Thanks for running Ohmara!"
e2e_expect_sane first
[[ $(cat "$e2e_dir/first.status") == 0 ]] || e2e_fail "the program ended with status $(cat "$e2e_dir/first.status")"

echo "== the next start shows the saved lines"
e2e_run second "$e2e_dir/start" "$run"
e2e_expect second "Press any key to continue"
e2e_keys second x
e2e_expect second " F1 = Help"
e2e_keys second M-e
sleep 0.2
e2e_keys second a
e2e_expect second "Jane Doe"
e2e_expect second "1 Elm Street"
escape_then second y
e2e_expect second " F1 = Help"
e2e_keys second M-q
sleep 0.2
e2e_keys second x
e2e_expect second "Thanks for running Ohmara!"
e2e_expect_sane second

echo "== the word panel in small letters opens the circuit directory at once"
e2e_run panel "$e2e_dir/start" "$run" "  panel  second"
sleep 1
e2e_screen panel | grep -qF "Press any key to continue" && e2e_fail "the title screen was shown for panel"
e2e_expect panel "ircuit" "the circuit directory"

echo "== without HOMEVOLT.HLP the program says so and ends"
mkdir -p "$e2e_dir/bare"
cp "$resources/HOMEVOLT.API" "$e2e_dir/bare/"
e2e_run bare "$e2e_dir/start" "$e2e_dir/bare"
e2e_expect bare "Could not locate support files"
e2e_expect_sane bare
[[ $(cat "$e2e_dir/bare.status") != 0 ]] || e2e_fail "the missing support files ended with status 0"
e2e_screen bare | grep -qF "Press any key to continue" && e2e_fail "the title screen was shown"

e2e_finish
