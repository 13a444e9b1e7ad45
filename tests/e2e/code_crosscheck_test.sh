#!/usr/bin/env bash
# The code cross-check in a real terminal (tmux, 80 x 25): the heat-pump dwelling typed into the
# demand worksheet, F11 to the cross-check, the heat pump typed into its small form, both
# results side by side, every line on F7, F9 to a file and F8 to a file printer (both compared
# with the batch report tool), Escape back to the worksheet with its own figures unchanged,
# then the Demand menu's entry.
# Usage: code_crosscheck_test.sh OHMARA OHMARA-REPORT RESOURCE-FOLDER
set -uo pipefail
usage="usage: code_crosscheck_test.sh OHMARA OHMARA-REPORT RESOURCE-FOLDER"
ohmara=$(realpath "${1:?$usage}")
report_tool=$(realpath "${2:?$usage}")
resources=$(realpath "${3:?$usage}")
# shellcheck source=tests/e2e/tmux_driver.sh
source "$(dirname "$0")/tmux_driver.sh"
e2e_start_server

run=$(e2e_run_folder "$resources")
e2e_run cc env -C "$run" OHMARA_PRINTER="file:$run/printer.txt" "$ohmara"

tab() { e2e_keys cc Tab; }
tabs() {
  local i
  for ((i = 0; i < $1; i++)); do tab; done
}
type_text() { e2e_keys cc -l "$1"; }
on_screen_or_stop() { e2e_expect cc "$1" || e2e_finish; }

cat >"$e2e_dir/dwelling.json" <<'JSON'
{"demand": {"squareFeet": 2000, "smallApplianceCircuits": 2, "laundryCircuits": 1,
  "heatingWatts": 15000, "electricHeat": 1, "dryerWatts": 5000, "cookingUnitWatts": [12000],
  "appliances": [{"name": "Water Htr", "watts": 4500}, {"name": "Dishwash", "watts": 1200}]},
 "crossCheck": {"evseWatts": [11500], "heatPumpVa": 5760, "supplementaryHeatWithCompressor": true}}
JSON
compare_with_tool() {
  local kind=$1 file=$2
  if "$report_tool" "$kind" --date "$(date +%m-%d-%Y)" --input "$e2e_dir/dwelling.json" \
    >"$e2e_dir/$kind.expected"; then
    cmp -s "$file" "$e2e_dir/$kind.expected" ||
      e2e_fail "$file differs from ohmara-report $kind: $(diff <(tr -d '\r' <"$e2e_dir/$kind.expected") <(tr -d '\r' <"$file") | head -5)"
  else
    e2e_fail "ohmara-report $kind failed"
  fi
}

echo "== the heat-pump dwelling in the demand worksheet"
on_screen_or_stop "Press any key"
e2e_keys cc Space
on_screen_or_stop "Demand  Cost  Panel"
e2e_keys cc M-d
on_screen_or_stop "Dwelling demand worksheet"
e2e_keys cc d
on_screen_or_stop "═ Dwelling demand worksheet ═"
type_text 2000; tab; type_text 2; tab; type_text 1; tab
type_text 15000; tab; e2e_keys cc Space; tab; tab; tab
type_text 5000; tab; type_text 12000; tab; tab; tab
tab; tab; tab; type_text "Water Htr"; tab; type_text 4500; tab
tab; tab; tab; type_text Dishwash; tab; type_text 1200
e2e_keys cc F10
e2e_row_has cc 16 "Total watts     29030"

echo "== F11: the cross-check beside the worksheet"
e2e_keys cc F11
on_screen_or_stop "Code cross-check (2023 edition): verify against the code adopted where you work"
e2e_expect_row cc 25 " F1=Hlp F7=Lines F8=Prt F9=File F10=calc Esc=Back"
type_text 11500; tab; tab; tab; tab; type_text 5760; tab; e2e_keys cc Space
e2e_keys cc F10
e2e_row_has cc 6 "[X] Backup heat with it"
e2e_row_has cc 11 "   29,030 VA"
# 34,790 VA of the annex example, plus the 11.5 kW charger at 40 %: 39,390 VA.
e2e_row_has cc 11 "39,390 VA"
e2e_expect cc "EV chargers, 7200 VA or nameplate"

echo "== F7: every line with its section"
e2e_keys cc F7
e2e_expect cc "Standard method for a dwelling"
e2e_keys cc End
e2e_expect cc "Larger of heating and air conditioning"
e2e_keys cc Escape
e2e_expect_row cc 25 " F1=Hlp F7=Lines F8=Prt F9=File F10=calc Esc=Back"

echo "== F9: the cross-check in a file"
e2e_keys cc F9
e2e_expect cc "Enter File Name"
type_text CHECK.TXT
e2e_keys cc Enter
e2e_expect cc "File to disk"
e2e_wait_for_file "$run/CHECK.TXT" && compare_with_tool crosscheck-file "$run/CHECK.TXT"
# The notice goes after a second; a key meanwhile would only close it.
sleep 1.5
e2e_expect_row cc 25 " F1=Hlp F7=Lines F8=Prt F9=File F10=calc Esc=Back"

echo "== F8: the cross-check on a file printer"
e2e_keys cc F8
e2e_wait_for_file "$run/printer.txt" && compare_with_tool crosscheck-printer "$run/printer.txt"
[[ -f $run/printer.txt && $(tr -cd '\n' <"$run/printer.txt" | wc -c) == 66 ]] ||
  e2e_fail "the printed page is not 66 lines"

echo "== Escape: back to the worksheet, its own figures unchanged"
e2e_keys cc Escape
on_screen_or_stop "═ Dwelling demand worksheet ═"
e2e_row_has cc 16 "Total watts     29030"
e2e_expect_row cc 25 " F1=Hlp F2=Clr F3=Sw F4=PUC F5=Addr F6=Demand F7=Screen F8=Prt F9=File F10=calc"

echo "== the Demand menu's entry"
e2e_keys cc Escape
e2e_expect cc "Exit to main menu?"
e2e_keys cc y
on_screen_or_stop "Demand  Cost  Panel  Extras  Quit"
e2e_keys cc M-d
on_screen_or_stop "Code cross-check (2023)"
e2e_keys cc c
on_screen_or_stop "Code cross-check (2023 edition): verify against the code adopted where you work"
e2e_row_has cc 11 "39,390 VA"
e2e_keys cc Escape
on_screen_or_stop "Demand  Cost  Panel  Extras  Quit"
e2e_keys cc Escape
e2e_expect cc "Are you sure you want to quit?"
e2e_keys cc y
e2e_expect_sane cc

e2e_finish
