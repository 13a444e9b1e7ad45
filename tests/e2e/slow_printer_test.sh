#!/usr/bin/env bash
# A print server that takes the connection and never answers, in a real terminal (tmux, 80 x 25):
# while the program waits the clock runs and a notice says Escape stops the wait; Escape does,
# the printer question says why the printer is not ready, and the program goes on. A wait left
# alone ends by itself within seconds.
# Usage: slow_printer_test.sh PATH/TO/ohmara RESOURCE_DIR
set -uo pipefail
program=${1:?usage: slow_printer_test.sh PATH/TO/ohmara RESOURCE_DIR}
resources=${2:?the folder holding HOMEVOLT.API and HOMEVOLT.HLP}
program=$(realpath "$program")
resources=$(realpath "$resources")
# shellcheck source=tests/e2e/tmux_driver.sh
source "$(dirname "$0")/tmux_driver.sh"
e2e_start_server

run="$e2e_dir/run"
mkdir -p "$run"
cp "$resources/HOMEVOLT.API" "$resources/HOMEVOLT.HLP" "$run/"
socket="$e2e_dir/silent.sock"

# The silent server: it accepts every connection and reads nothing, answers nothing.
python3 - "$socket" <<'SERVER' &
import socket, sys
listener = socket.socket(socket.AF_UNIX)
listener.bind(sys.argv[1])
listener.listen(16)
taken = []
while True:
    taken.append(listener.accept()[0])
SERVER
server=$!
stop_all() {
  kill "$server" 2>/dev/null
  e2e_stop_server
}
trap stop_all EXIT
for ((i = 0; i < 100; i++)); do
  [[ -S $socket ]] && break
  sleep 0.1
done
[[ -S $socket ]] || e2e_fail "the silent server did not start"

cat >"$e2e_dir/start" <<START
#!/bin/sh
cd "\$1" || exit 99
CUPS_SERVER="$socket" OHMARA_PRINTER=cups:q exec "$program"
START
chmod +x "$e2e_dir/start"

e2e_run slow "$e2e_dir/start" "$run"
e2e_expect slow "Press any key to continue" || e2e_finish
e2e_keys slow x
e2e_expect slow " F1 = Help"

echo "== printing the blank directory waits on the server with the screen alive"
e2e_keys slow M-p
sleep 0.2
e2e_keys slow p
e2e_expect slow "Waiting for the printer.  Esc stops"
first=$(e2e_row slow 1 | cut -c71-78)
sleep 2.2
[[ $(e2e_row slow 1 | cut -c71-78) != "$first" ]] || e2e_fail "the clock stopped while waiting"

echo "== Escape stops the wait; the question says why"
e2e_keys slow Escape
e2e_expect slow "Turn on or enable printer"
e2e_expect slow "Stopped waiting for the CUPS print service"
e2e_screen slow | grep -qF "Waiting for the printer" && e2e_fail "the waiting notice stayed"
e2e_keys slow e
e2e_expect slow " F1 = Help" "back on the main screen"

echo "== a wait left alone ends by itself"
e2e_keys slow M-p
sleep 0.2
e2e_keys slow p
e2e_expect slow "Waiting for the printer.  Esc stops"
e2e_expect slow "The CUPS print service does not answer"
e2e_keys slow r
e2e_expect slow "nothing was printed" "the message after Ready"
e2e_keys slow Enter
e2e_expect slow " F1 = Help" "back on the main screen after Ready"

e2e_keys slow Escape
e2e_expect slow "Are you sure you want to quit?"
e2e_keys slow y
e2e_expect slow "Thanks for running Ohmara!"
e2e_expect_sane slow
e2e_finish
