#!/usr/bin/env bash
# The circuit directory in a real terminal (tmux, 80 x 25): the first visit's defaults, typing
# descriptions and the circuit count, printing to a file printer and comparing the page with the
# report tool's, leaving and coming back through the menu, and the clear key.
# Usage: circuit_directory_test.sh PATH/TO/ohmara PATH/TO/resources PATH/TO/ohmara-report
set -uo pipefail
program=${1:?usage: circuit_directory_test.sh OHMARA RESOURCES OHMARA-REPORT}
resources=${2:?usage: circuit_directory_test.sh OHMARA RESOURCES OHMARA-REPORT}
report_tool=${3:?usage: circuit_directory_test.sh OHMARA RESOURCES OHMARA-REPORT}
program=$(realpath "$program") resources=$(realpath "$resources") report_tool=$(realpath "$report_tool")
# shellcheck source=tests/e2e/tmux_driver.sh
source "$(dirname "$0")/tmux_driver.sh"
e2e_start_server

# The run folder, beside its support files; removed with the server's folder.
run=$e2e_dir/run
mkdir -p "$run"
ln -s "$resources/HOMEVOLT.API" "$resources/HOMEVOLT.HLP" "$run/"
printed=$run/printer.prn
e2e_run panel env -C "$run" OHMARA_PRINTER="file:$printed" "$program" panel

panel_row() { e2e_expect_row panel 3 "$1"; }
description_row() { e2e_expect_row panel 4 "$1"; }

echo "== the first visit shows the defaults"
# Nothing else can pass when the directory did not open.
panel_row "║ Panel Main Panel       Amps 200  Volts 120/240  Phase 1  Wire 3  Circuits 40 ║" ||
  e2e_finish
description_row "║        1.                            │          2.                           ║"
e2e_expect_row panel 25 " F1=Help    F2=Clear    F4=Calculator    F5=Address    F6=Directory    F8=Print"

echo "== typing: the circuit count and descriptions, one with leading blanks"
e2e_keys panel Tab Tab Tab Tab Tab
e2e_keys panel -l "22"
e2e_keys panel Tab
e2e_keys panel -l "   Kitchen"
e2e_keys panel Tab
e2e_keys panel -l "Bath GFCI"
for ((i = 0; i < 21; i++)); do e2e_keys panel Tab; done
e2e_keys panel -l "Dryer"
panel_row "║ Panel Main Panel       Amps 200  Volts 120/240  Phase 1  Wire 3  Circuits 22 ║"
description_row "║        1.     Kitchen                │          2.  Bath GFCI                ║"
e2e_expect panel "23. Dryer"

echo "== F5 shows the address screen, F6 the directory again"
e2e_keys panel F5
e2e_expect panel "Report Heading"
e2e_expect_row panel 25 " F1=Help    F2=Clear    F4=Calculator    F5=Address    F6=Directory    F8=Print"
e2e_keys panel -l "Jo Smith"
e2e_keys panel F6
description_row "║        1.     Kitchen                │          2.  Bath GFCI                ║"

echo "== printing to the file printer gives the report engine's page"
e2e_keys panel F8
for ((i = 0; i < 100; i++)); do
  [[ -f $printed ]] && (($(wc -l <"$printed") >= 66)) && break
  sleep 0.1
done
date=$(sed -n 3p "$printed" | tr -d ' \r')
expected=$(printf '%s' '{"address": {"preparedFor1": "Jo Smith"}, "circuits": {"circuitCount": 22, "descriptions":
  ["   Kitchen", "Bath GFCI", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
   "", "", "", "Dryer"]}}' | "$report_tool" panel-printer --date "$date" | od -An -c)
actual=$(od -An -c <"$printed")
[[ $actual == "$expected" ]] || {
  e2e_fail "the printed page differs from ohmara-report panel-printer:"
  diff <(printf '%s\n' "$expected") <(printf '%s\n' "$actual") | head -20
}
# Printing stored the description left-aligned, and the screen shows it so.
description_row "║        1.  Kitchen                   │          2.  Bath GFCI                ║"

echo "== leaving and coming back through the menu keeps the data"
e2e_keys panel Escape
e2e_expect panel "Exit to main menu?"
e2e_keys panel y
e2e_expect panel "Demand  Cost  Panel"
e2e_keys panel M-p
e2e_keys panel c
panel_row "║ Panel Main Panel       Amps 200  Volts 120/240  Phase 1  Wire 3  Circuits 22 ║"
description_row "║        1.  Kitchen                   │          2.  Bath GFCI                ║"
e2e_expect panel "23. Dryer"

echo "== F2, No keeps everything; F2, Yes restores the defaults"
e2e_keys panel F2
e2e_expect panel "You are about to CLEAR the directory screen"
e2e_keys panel n
description_row "║        1.  Kitchen                   │          2.  Bath GFCI                ║"
e2e_keys panel F2
e2e_expect panel "You are about to CLEAR the directory screen"
e2e_keys panel y
panel_row "║ Panel Main Panel       Amps 200  Volts 120/240  Phase 1  Wire 3  Circuits 40 ║"
description_row "║        1.                            │          2.                           ║"
e2e_screen panel | grep -qF "Dryer" && e2e_fail "description 23 was not cleared"

echo "== leaving the program"
e2e_keys panel Escape
e2e_expect panel "Exit to main menu?"
e2e_keys panel y
e2e_expect panel "Demand  Cost  Panel"
e2e_keys panel Escape
e2e_expect panel "Are you sure you want to quit?"
e2e_keys panel y
e2e_expect_sane panel
e2e_expect panel "Thanks for running Ohmara!"

e2e_finish
