#!/usr/bin/env bash
# The dwelling demand worksheet in a real terminal (tmux, 80 x 25): from the main menu, fill in
# the complete worked example, calculate, read the report on the screen, write it to a file and
# to a file printer and compare both with the batch report tool, let automatic mode recalculate,
# visit the address screen and come back, and leave to the main menu.
# Usage: demand_worksheet_test.sh PATH/TO/ohmara PATH/TO/ohmara-report PATH/TO/RESOURCES
set -uo pipefail
usage="usage: demand_worksheet_test.sh OHMARA OHMARA-REPORT RESOURCE-FOLDER"
ohmara=$(realpath "${1:?$usage}")
report_tool=$(realpath "${2:?$usage}")
resources=$(realpath "${3:?$usage}")
# shellcheck source=tests/e2e/tmux_driver.sh
source "$(dirname "$0")/tmux_driver.sh"
e2e_start_server

run=$(e2e_run_folder "$resources")
e2e_run demand env -C "$run" OHMARA_PRINTER="file:$run/printer.txt" "$ohmara"

tab() { e2e_keys demand Tab; }
tabs() {
  local i
  for ((i = 0; i < $1; i++)); do tab; done
}
type_text() { e2e_keys demand -l "$1"; }

# Without the worksheet on the screen the rest cannot pass: stop at once.
on_screen_or_stop() { e2e_expect demand "$1" || e2e_finish; }

echo "== from the main menu into the worksheet"
on_screen_or_stop "Press any key"
e2e_keys demand Space
on_screen_or_stop "Demand  Cost  Panel"
e2e_keys demand M-d
on_screen_or_stop "Dwelling demand worksheet"
e2e_keys demand d
on_screen_or_stop "═ Dwelling demand worksheet ═"
e2e_row_has demand 1 " Manual Calculate   "
e2e_row_has demand 8 " 1          120   0.0       0"

echo "== the complete worked example"
# Tab goes through the fields in reading order: row by row, left to right.
type_text 2000; tab; type_text 2; tab; type_text 1; tab
type_text 10000; tab; e2e_keys demand Space; tab; tab; type_text 5000; tab
type_text 5000; tab; type_text 12000; tab; tab; tab
type_text Furnace; tab; tab; type_text 7.2; tab; type_text Disposal; tab; type_text 1200; tab
type_text Pump; tab; tab; type_text 6; tab; type_text "Water Htr"; tab; type_text 4500; tab
tabs 40 # the eight empty motor and appliance rows
type_text Shop; tab; type_text 3000; tab; type_text 100
e2e_row_has demand 4 "[X] Electric heat"
e2e_row_has demand 20 " 1 Shop         3000  100"

echo "== F10: the general method"
e2e_keys demand F10
e2e_row_has demand 12 "Demand watts    38338"
e2e_row_has demand 13 "Service amps      160"
e2e_row_has demand 16 "Total watts     27614"
e2e_row_has demand 9 " 2 Pump     120   6.0     720"
e2e_expect_row demand 25 " F1=Hlp F2=Clr F3=Sw F4=PUC F5=Addr F6=Demand F7=Screen F8=Prt F9=File F10=calc"

echo "== F7: the report on the screen, scrolled"
e2e_keys demand F7
e2e_expect demand "GENERAL METHOD OF CALCULATION FOR A SINGLE DWELLING UNIT"
e2e_expect demand "Square footage of the home ......  2,000 sq ft x 3 va     =   6,000"
e2e_keys demand PPage PPage
e2e_keys demand NPage
e2e_expect demand "Motor Schedule"
e2e_expect demand " Furnace           120           7.2           864"
e2e_keys demand NPage NPage
e2e_expect demand "The Computed Demand load in watts is:         38,338"
e2e_keys demand End
e2e_expect demand "The optional method of calculation amps is:      115"
e2e_expect demand "↑, PgUp"
e2e_keys demand Escape
e2e_expect_row demand 25 " F1=Hlp F2=Clr F3=Sw F4=PUC F5=Addr F6=Demand F7=Screen F8=Prt F9=File F10=calc"

# The same worksheet for the batch report tool, as typed above.
cat >"$e2e_dir/worksheet.json" <<'JSON'
{"demand": {"squareFeet": 2000, "smallApplianceCircuits": 2, "laundryCircuits": 1,
  "heatingWatts": 10000, "electricHeat": 1, "coolingWatts": 5000, "dryerWatts": 5000,
  "cookingUnitWatts": [12000],
  "motors": [{"name": "Furnace", "volts": 120, "amps": 7.2}, {"name": "Pump", "volts": 120, "amps": 6}],
  "appliances": [{"name": "Disposal", "watts": 1200}, {"name": "Water Htr", "watts": 4500}],
  "userLoads": [{"name": "Shop", "watts": 3000, "percent": 100}]}}
JSON
compare_with_tool() {
  local kind=$1 file=$2
  if "$report_tool" "$kind" --date "$(date +%m-%d-%Y)" --input "$e2e_dir/worksheet.json" \
    >"$e2e_dir/$kind.expected"; then
    cmp -s "$file" "$e2e_dir/$kind.expected" ||
      e2e_fail "$file differs from ohmara-report $kind: $(diff <(tr -d '\r' <"$e2e_dir/$kind.expected") <(tr -d '\r' <"$file") | head -5)"
  else
    e2e_fail "ohmara-report $kind failed"
  fi
}

echo "== F9: the report in a new file"
e2e_keys demand F9
e2e_expect demand "Enter File Name"
type_text DEMAND.TXT
e2e_keys demand Enter
e2e_expect demand "File to disk"
e2e_wait_for_file "$run/DEMAND.TXT" && compare_with_tool demand-file "$run/DEMAND.TXT"
e2e_expect_row demand 25 " F1=Hlp F2=Clr F3=Sw F4=PUC F5=Addr F6=Demand F7=Screen F8=Prt F9=File F10=calc"

echo "== F9 with Escape in the name box: the page on file names"
e2e_keys demand F9
e2e_expect demand "Enter File Name"
e2e_keys demand Escape
e2e_expect demand "File Name Not Accepted"
e2e_keys demand Enter

echo "== F8: the report on a file printer"
e2e_keys demand F8
e2e_wait_for_file "$run/printer.txt" && compare_with_tool demand-printer "$run/printer.txt"

echo "== F3: automatic mode recalculates without a key"
e2e_keys demand F3
e2e_row_has demand 1 " Automatic Calculate "
# Back into user load 1's percent, so that typing replaces it: 150 is over the limit of 125.
e2e_keys demand BTab Tab
type_text 150
e2e_row_has demand 20 " 1 Shop         3000  125   3750"
e2e_row_has demand 12 "Demand watts    39088"

echo "== F5 in automatic mode, then F6"
e2e_keys demand F5
e2e_expect demand "Report Heading"
if e2e_row demand 1 | grep -qF "Calculate"; then e2e_fail "the mode text stays on the address screen"; fi
e2e_keys demand F6
e2e_expect demand "═ Dwelling demand worksheet ═"
e2e_row_has demand 1 " Automatic Calculate "

echo "== Escape and Yes: back to the main menu"
e2e_keys demand Escape
e2e_expect demand "Exit to main menu?"
e2e_keys demand y
e2e_expect demand "Demand  Cost  Panel  Extras  Quit"
e2e_keys demand Escape
e2e_expect demand "Are you sure you want to quit?"
e2e_keys demand y
e2e_expect_sane demand

e2e_finish
