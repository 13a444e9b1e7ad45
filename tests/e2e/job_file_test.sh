#!/usr/bin/env bash
# A job file in a real terminal (tmux, 80 x 25): fill in the demand worksheet, save the job with
# Ctrl+S, quit, start again with the job, print with F8 and compare the page with the batch
# report tool's on the same file.
# Usage: job_file_test.sh PATH/TO/ohmara PATH/TO/ohmara-report PATH/TO/RESOURCES
set -uo pipefail
usage="usage: job_file_test.sh OHMARA OHMARA-REPORT RESOURCE-FOLDER"
ohmara=$(realpath "${1:?$usage}")
report_tool=$(realpath "${2:?$usage}")
resources=$(realpath "${3:?$usage}")
# shellcheck source=tests/e2e/tmux_driver.sh
source "$(dirname "$0")/tmux_driver.sh"
e2e_start_server

run=$(e2e_run_folder "$resources")

tab() { e2e_keys "$1" Tab; }
type_text() { e2e_keys "$1" -l "$2"; }
on_screen_or_stop() { e2e_expect "$1" "$2" || e2e_finish; }

echo "== fill in the demand worksheet and save the job"
e2e_run first env -C "$run" "$ohmara" demand
on_screen_or_stop first "═ Dwelling demand worksheet ═"
type_text first 2400; tab first; type_text first 3; tab first; type_text first 1; tab first
type_text first 9000
e2e_keys first C-s
on_screen_or_stop first "Enter File Name"
type_text first HOUSE
e2e_keys first Enter
e2e_expect first "Job saved"
e2e_wait_file "$run/HOUSE.json"
sleep 1.5 # the notice takes the next key while it stands

echo "== quit without a question: nothing changed since the save"
e2e_keys first Escape
e2e_expect first "Exit to main menu?"
e2e_keys first y
on_screen_or_stop first "HOUSE.json"
e2e_keys first Escape
e2e_expect first "Are you sure you want to quit?"
e2e_keys first y
e2e_expect_sane first

echo "== start with the job, F8, and compare with ohmara-report"
e2e_run second env -C "$run" OHMARA_PRINTER="file:$run/printer.txt" "$ohmara" demand HOUSE.json
on_screen_or_stop second "═ Dwelling demand worksheet ═"
e2e_expect second "2400"
e2e_keys second F8
for ((i = 0; i < 100; i++)); do
  [[ -s $run/printer.txt ]] && break
  sleep 0.1
done
sleep 0.3
if "$report_tool" demand-printer --date "$(date +%m-%d-%Y)" --input "$run/HOUSE.json" \
  >"$e2e_dir/expected.prn"; then
  cmp -s "$run/printer.txt" "$e2e_dir/expected.prn" ||
    e2e_fail "the printed page differs from ohmara-report's: $(diff <(tr -d '\r' <"$e2e_dir/expected.prn") <(tr -d '\r' <"$run/printer.txt") | head -5)"
else
  e2e_fail "ohmara-report refused the saved job"
fi
e2e_keys second Escape
e2e_expect second "Exit to main menu?"
e2e_keys second y
e2e_keys second Escape
e2e_expect second "Are you sure you want to quit?"
e2e_keys second y
e2e_expect_sane second

e2e_finish
