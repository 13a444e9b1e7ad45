#!/usr/bin/env bash
# The two cost worksheets in a real terminal (tmux, 80 x 25): typing a unit in and calculating,
# amps and watts following each other, the 24-hours-a-day help page, the report file and the
# printed report compared byte for byte with the report engine's, the empty report's window and
# the pop-up calculator.
# Usage: cost_worksheets_test.sh PATH/TO/ohmara PATH/TO/resources PATH/TO/ohmara-report
set -uo pipefail
ohmara=$(realpath "${1:?usage: cost_worksheets_test.sh OHMARA RESOURCES OHMARA_REPORT}")
resources=$(realpath "${2:?}")
report_tool=$(realpath "${3:?}")
# shellcheck source=tests/e2e/tmux_driver.sh
source "$(dirname "$0")/tmux_driver.sh"
e2e_start_server

run=$e2e_dir/run
mkdir -p "$run"
cp "$resources/HOMEVOLT.API" "$resources/HOMEVOLT.HLP" "$run/"

# start NAME WORD: the program in the run folder, printing into NAME.prn there.
cat >"$e2e_dir/start.sh" <<SCRIPT
#!/bin/sh
cd "$run" && OHMARA_PRINTER="file:$run/\$1.prn" exec "$ohmara" "\$2"
SCRIPT
chmod +x "$e2e_dir/start.sh"
start() { e2e_run "$1" "$e2e_dir/start.sh" "$1" "$2"; }
tabs() {
  local i
  for ((i = 0; i < $2; i++)); do e2e_keys "$1" Tab; done
}
# same FILE KIND JSON: the file holds exactly what the report engine makes of the document.
same() {
  local expected=$e2e_dir/expected
  if ! printf '%s' "$3" | "$report_tool" "$2" --date "$(date +%m-%d-%Y)" >"$expected"; then
    e2e_fail "ohmara-report $2 failed"
  elif ! cmp -s "$1" "$expected"; then
    e2e_fail "$1 differs from ohmara-report $2:"
    diff <(od -c "$1") <(od -c "$expected") | head -20 | sed 's/^/    |/'
  fi
}
# The mode text on the desktop's row, the rest of the row the desktop's pattern.
mode_row="▒▒▒ Manual Calculate   $(printf '▒%.0s' {1..57})"
leave_and_quit() {
  e2e_keys "$1" Escape
  e2e_expect "$1" "Exit to main menu?"
  e2e_keys "$1" y
  e2e_expect "$1" "F1 = Help" "the main screen"
  e2e_keys "$1" Escape
  e2e_expect "$1" "Are you sure you want to quit?"
  e2e_keys "$1" y
  e2e_expect_sane "$1"
}

echo "== the single-rate worksheet: a 1500-watt unit, 4 hours a day, 30 days, 8 cents"
start single single
e2e_expect single "Energy cost: single rate"
e2e_expect_row single 2 "$mode_row"
# The price is the active field; Tab to row 1's name, then to its watts.
tabs single 2
e2e_keys single -l "Heater"
tabs single 3
e2e_keys single 1500 Tab 4 Tab 30 F10
e2e_expect single "1500  4.00  30  120.0   180.0    14.40" "the unit's hours, kWh and cost"

echo "== amps give watts, watts give amps"
tabs single 4  # row 1's hours per month, then row 2's name, volts and amps
e2e_keys single 5 F10
e2e_expect single "    600  0.00  31    0.0" "600 watts from 5 amps"
e2e_keys single Tab 1200 F10
e2e_expect single "120   10.00  1200" "10 amps from 1200 watts"

echo "== more than 24 hours a day"
for _ in 1 2 3 4; do e2e_keys single BTab; done  # back to row 1's hours per month
e2e_keys single 800 F10
e2e_expect single "More than 24 hours a day"
e2e_keys single Enter
e2e_expect single "1500  4.00  30  120.0   180.0    14.40" "row 1's hours per month put back"

echo "== the report file and the printed report, as the report engine makes them"
single_json='{"singleRate": {"rows": [
  {"unitName": "Heater", "watts": 1500, "hoursOnPerDay": 4, "daysOnPerMonth": 30},
  {"amps": 10, "watts": 1200}]}}'
e2e_keys single F9
e2e_expect single "Enter File Name"
e2e_keys single -l "COST.TXT"
e2e_keys single Enter
e2e_expect single " File to disk"
e2e_wait_file "$run/COST.TXT" && same "$run/COST.TXT" single-file "$single_json"
e2e_keys single F8
e2e_expect_row single 25 " F1=Help F2=Clear F3=Switch F4=P.U.C F5=Addr F6=Cost F8=Print F9=File F10=calc"
e2e_wait_file "$run/single.prn" && same "$run/single.prn" single-printer "$single_json"

echo "== the pop-up calculator"
e2e_keys single F4
e2e_keys single -l "12*3"
e2e_keys single Enter P
e2e_expect single "The result was: 36"
e2e_keys single Enter

echo "== an empty report shows its window and prints nothing"
e2e_keys single F2
e2e_expect single "You are about to CLEAR the single rate screen"
e2e_keys single y
e2e_keys single F8
e2e_expect single "At lease one line should be"
e2e_keys single F7
sleep 0.3
e2e_screen single | grep -qF "At lease one line should be" && e2e_fail "the empty report window stayed"
# Still the one 66-line page printed before.
[[ $(wc -l <"$run/single.prn") == 66 ]] || e2e_fail "the empty report printed something"
leave_and_quit single

echo "== the dual-rate worksheet: 1000 watts, 10 hours on 20 days at 8 cents, 4 hours at 5 cents"
start dual dual
e2e_expect dual "Energy cost: dual rate"
e2e_expect dual "▒▒▒ Manual Calculate   ▒▒▒"
tabs dual 6  # both prices, the period, row 1's name, volts and amps
e2e_keys dual 1000 Tab 10 Tab 4 Tab 20 F10
e2e_expect dual "22.20" "the month cost"
e2e_expect dual "Cost in dollars  rate A ►     16.00" "the rate A total"
dual_json='{"dualRate": {"rows": [
  {"watts": 1000, "rateAHours": 10, "rateBHours": 4, "rateADays": 20}]}}'
e2e_keys dual F9
e2e_expect dual "Enter File Name"
e2e_keys dual -l "DUAL.TXT"
e2e_keys dual Enter
e2e_expect dual " File to disk"
e2e_wait_file "$run/DUAL.TXT" && same "$run/DUAL.TXT" dual-file "$dual_json"
e2e_keys dual F8
e2e_wait_file "$run/dual.prn" && same "$run/dual.prn" dual-printer "$dual_json"
leave_and_quit dual

e2e_finish
