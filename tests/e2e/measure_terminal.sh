#!/usr/bin/env bash
# Measures the terminal backend in a real terminal (tmux, 80 x 25, xterm-256color) and prints:
#   - the processor time the kit demonstration uses over a minute of waiting with only the
#     clock running, and how often it wakes;
#   - the bytes written to the terminal when one cell changes (the probe's "*" mark, with the
#     cursor shown elsewhere, so a move back is included), the least of several tries so that
#     no clock tick is counted with it;
#   - the bytes written when one digit is typed into a form field (the demonstration's form, a
#     number already being typed), likewise the least of several tries.
# Usage: measure_terminal.sh PATH/TO/kit_demo [SECONDS]   (not run by ctest: it takes a minute)
set -uo pipefail
demo=${1:?usage: measure_terminal.sh PATH/TO/kit_demo [SECONDS]}
seconds=${2:-60}
# shellcheck source=tests/e2e/tmux_driver.sh
source "$(dirname "$0")/tmux_driver.sh"
e2e_start_server

e2e_run probe "$demo" --probe
e2e_expect probe "Keys and clicks are shown as decoded" || exit 1
best=""
for try in 1 2 3 4 5 6; do
  out="$e2e_dir/bytes.$try"
  "${e2e_tmux[@]}" pipe-pane -o -t e2e:probe "cat > $out"
  sleep 0.1
  e2e_keys probe '*'
  sleep 0.25
  "${e2e_tmux[@]}" pipe-pane -t e2e:probe
  sleep 0.1
  size=$(wc -c <"$out")
  if [[ -z $best ]] || ((size < best)); then
    best=$size
    cp "$out" "$e2e_dir/bytes.best"
  fi
done
echo "Bytes written for one changed cell: $best"
echo "  $(cat -v "$e2e_dir/bytes.best")"
e2e_keys probe C-q

e2e_run demo "$demo"
e2e_expect demo "Press F1 for help." || exit 1
sleep 2
pid=$(cat "$e2e_dir/demo.pid")
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
switches() { awk '/^voluntary_ctxt_switches/ {print $2}' "/proc/$pid/status"; }
hz=$(getconf CLK_TCK)
t0=$(ticks)
w0=$(switches)
sleep "$seconds"
t1=$(ticks)
w1=$(switches)
cpu_ms=$(((t1 - t0) * 1000 / hz))
echo "Processor time over $seconds s of waiting with the clock: $cpu_ms ms" \
  "($(awk -v ms="$cpu_ms" -v s="$seconds" 'BEGIN {printf "%.3f", ms / (s * 10)}') %)," \
  "$((w1 - w0)) wake-ups"
e2e_keys demo Escape
e2e_keys demo y

e2e_run form "$demo"
e2e_expect form "Press F1 for help." || exit 1
e2e_keys form F7
e2e_expect form "A form bound to a record" || exit 1
e2e_keys form Tab Tab Tab 1  # "Amps each", its old value typed over
best=""
for digit in 2 3 4 5 6 7; do
  out="$e2e_dir/digit.$digit"
  "${e2e_tmux[@]}" pipe-pane -o -t e2e:form "cat > $out"
  sleep 0.1
  e2e_keys form "$digit"
  sleep 0.25
  "${e2e_tmux[@]}" pipe-pane -t e2e:form
  sleep 0.1
  size=$(wc -c <"$out")
  if [[ -z $best ]] || ((size < best)); then
    best=$size
    cp "$out" "$e2e_dir/digit.best"
  fi
done
echo "Bytes written for one digit typed into a form field: $best"
echo "  $(cat -v "$e2e_dir/digit.best")"
e2e_keys form Escape Escape
e2e_keys form y
