#!/usr/bin/env bash
# Ohmara at the edges of the terminal (tmux): a terminal too small to start in, one that cannot
# place the cursor, Ctrl+L and Ctrl+Z, and the command shell's greeting and the closing line on
# a cleared screen.
# Usage: terminal_journey_test.sh PATH/TO/ohmara RESOURCE_DIR
set -uo pipefail
program=${1:?usage: terminal_journey_test.sh PATH/TO/ohmara RESOURCE_DIR}
resources=${2:?the folder holding HOMEVOLT.API and HOMEVOLT.HLP}
program=$(realpath "$program")
resources=$(realpath "$resources")
# shellcheck source=tests/e2e/tmux_driver.sh
source "$(dirname "$0")/tmux_driver.sh"
e2e_start_server

run="$e2e_dir/run"
mkdir -p "$run"
cp "$resources/HOMEVOLT.API" "$resources/HOMEVOLT.HLP" "$run/"
# The program starts in the run folder after a pause that lets the window be resized first.
cat >"$e2e_dir/start" <<START
#!/bin/sh
cd "$run" || exit 99
sleep "\${OHMARA_TEST_PAUSE:-0}"
OHMARA_PRINTER="file:$e2e_dir/printed.prn" SHELL=/bin/sh exec "$program" "\$@"
START
chmod +x "$e2e_dir/start"

# too_small NAME COLUMNS ROWS: starts the program in a window of that size, recording what it
# writes to the terminal in NAME.out. Outside tmux's TMUX variable it takes the terminal for a
# plain xterm.
too_small() {
  e2e_run "$1" env -u TMUX OHMARA_TEST_PAUSE=1 "$e2e_dir/start"
  "${e2e_tmux[@]}" resize-window -t "e2e:$1" -x "$2" -y "$3"
  "${e2e_tmux[@]}" pipe-pane -t "e2e:$1" "cat >$e2e_dir/$1.out"
  e2e_expect "$1" "this one is $2 x $3."
}

echo "== an 80 x 24 terminal: the message, and Escape, q or Ctrl+C leave"
for key in Escape q C-c; do
  name="small$key"
  too_small "$name" 80 24
  e2e_expect "$name" "or press Esc, q or Ctrl+C to leave."
  e2e_keys "$name" "$key"
  e2e_expect "$name" "Ended at your request: the terminal was smaller than 80 x 25 characters."
  e2e_expect_sane "$name"
  [[ $(cat "$e2e_dir/$name.status") == 1 ]] || e2e_fail "$key: status $(cat "$e2e_dir/$name.status")"
  # An xterm is asked once for 80 x 25.
  [[ $(grep -c $'\e\[8;25;80t' "$e2e_dir/$name.out") == 1 ]] || e2e_fail "$key: no size request"
done

echo "== 60 columns: the message is wrapped with its punctuation"
too_small narrow 60 24
e2e_expect_row narrow 10 "     This program needs a terminal of at least 80 x 25"
e2e_expect narrow "characters;"
e2e_keys narrow x F1  # other keys are dropped
sleep 0.3
"${e2e_tmux[@]}" resize-window -t e2e:narrow -x 80 -y 25
e2e_expect narrow "Press any key to continue"
e2e_keys narrow x
e2e_expect narrow " F1 = Help"
e2e_keys narrow M-q
sleep 0.2
e2e_keys narrow x
e2e_expect_row narrow 1 "Thanks for running Ohmara!"
e2e_expect_sane narrow

echo "== a terminal that cannot place the cursor is refused"
e2e_run dumb env TERM=dumb "$e2e_dir/start"
e2e_expect dumb "cannot place the cursor"
e2e_expect_sane dumb
[[ $(cat "$e2e_dir/dumb.status") == 1 ]] || e2e_fail "TERM=dumb ended with status $(cat "$e2e_dir/dumb.status")"

echo "== Ctrl+L draws the whole screen again"
e2e_run redraw "$e2e_dir/start"
e2e_expect redraw "Press any key to continue"
e2e_keys redraw x
e2e_expect redraw " F1 = Help"
before=$(e2e_screen redraw)
tty=$(e2e_format redraw '#{pane_tty}')
printf '\033[5;5HGARBAGE FROM ELSEWHERE' >"$tty"
e2e_expect redraw "GARBAGE FROM ELSEWHERE"
e2e_keys redraw C-l
sleep 0.5
e2e_screen redraw | grep -qF "GARBAGE" && e2e_fail "Ctrl+L left the stray text on the screen"
[[ $(e2e_screen redraw | sed 1d) == $(sed 1d <<<"$before") ]] || e2e_fail "Ctrl+L did not restore the screen"

echo "== Ctrl+Z stops the program for the shell, fg brings the screen back"
e2e_run jobs env PS1='job-shell> ' bash --norc --noprofile -i
e2e_expect jobs "job-shell>"
e2e_keys jobs "$e2e_dir/start" Enter
e2e_expect jobs "Press any key to continue"
e2e_keys jobs x
e2e_expect jobs " F1 = Help"
before=$(e2e_screen jobs)
e2e_keys jobs C-z
e2e_expect jobs "Stopped"
e2e_expect jobs "job-shell>"
state=$(e2e_format jobs 'alternate=#{alternate_on} mouse=#{mouse_any_flag}#{mouse_standard_flag}#{mouse_button_flag}')
[[ $state == "alternate=0 mouse=000" ]] || e2e_fail "the stopped program left the terminal as $state"
e2e_keys jobs "stty -a > $e2e_dir/stopped.stty" Enter
e2e_wait_file "$e2e_dir/stopped.stty"
for flag in echo icanon isig; do
  tr ' ' '\n' <"$e2e_dir/stopped.stty" | grep -qx -- "$flag" || e2e_fail "stopped with -$flag"
done
e2e_keys jobs fg Enter
e2e_expect jobs " F1 = Help"
sleep 0.5
[[ $(e2e_screen jobs | sed 1d) == $(sed 1d <<<"$before") ]] || e2e_fail "fg did not bring the screen back intact"
e2e_keys jobs M-q
sleep 0.2
e2e_keys jobs x
e2e_expect jobs "Thanks for running Ohmara!"

echo "== the command shell: greeting on a cleared screen, every visit; exit and EXIT leave it"
e2e_run shell env PS1='child-shell> ' "$e2e_dir/start"
e2e_expect shell "Press any key to continue"
e2e_keys shell x
e2e_expect shell " F1 = Help"
for word in exit EXIT; do
  visit=$word
  e2e_keys shell M-q
  sleep 0.2
  e2e_keys shell c
  e2e_expect shell "child-shell>"
  e2e_expect_row shell 1 "Type EXIT to return to The Ohmara"
  e2e_expect_row shell 2 "(Typing exit or pressing Ctrl+D also returns.)"
  [[ $(e2e_screen shell | grep -c "Type EXIT") == 1 ]] || e2e_fail "visit $visit: greetings stacked up"
  e2e_keys shell "$word" Enter
  e2e_expect shell " F1 = Help" "back on the main screen after visit $visit"
done
e2e_keys shell M-q
sleep 0.2
e2e_keys shell x
e2e_expect_row shell 1 "Thanks for running Ohmara!"
e2e_expect_sane shell

e2e_finish
