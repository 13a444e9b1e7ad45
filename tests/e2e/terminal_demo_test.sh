#!/usr/bin/env bash
# The window kit demonstration in a real terminal (tmux, 80 x 25, TERM=xterm-256color): glyphs,
# colours, keys, the mouse, resizing, handing the terminal to a shell, and the terminal left
# usable however the program ends.
# Usage: terminal_demo_test.sh PATH/TO/kit_demo
set -uo pipefail
demo=${1:?usage: terminal_demo_test.sh PATH/TO/kit_demo}
# shellcheck source=tests/e2e/tmux_driver.sh
source "$(dirname "$0")/tmux_driver.sh"
e2e_start_server

echo "== the backend probe: glyphs and colours"
e2e_run probe "$demo" --probe
e2e_expect probe "Keys and clicks are shown as decoded"
e2e_expect_row probe 2 " Colour display        mouse"
e2e_expect_row probe 3 " 00:   ☺ ☻ ♥ ♦ ♣ ♠ • ◘ ○ ◙ ♂ ♀ ♪ ♫ ☼ ► ◄ ↕ ‼ ¶ § ▬ ↨ ↑ ↓ → ← ∟ ↔ ▲ ▼"
e2e_expect_row probe 6 " 60: \` a b c d e f g h i j k l m n o p q r s t u v w x y z { | } ~ ⌂"
e2e_expect_row probe 8 " A0: á í ó ú ñ Ñ ª º ¿ ⌐ ¬ ½ ¼ ¡ « » ░ ▒ ▓ │ ┤ ╡ ╢ ╖ ╕ ╣ ║ ╗ ╝ ╜ ╛ ┐"
e2e_expect_row probe 9 " C0: └ ┴ ┬ ├ ─ ┼ ╞ ╟ ╚ ╔ ╩ ╦ ╠ ═ ╬ ╧ ╨ ╤ ╥ ╙ ╘ ╒ ╓ ╫ ╪ ┘ ┌ █ ▄ ▌ ▐ ▀"
e2e_expect_row probe 10 " E0: α ß Γ π Σ σ µ τ Φ Θ Ω δ ∞ φ ε ∩ ≡ ± ≥ ≤ ⌠ ⌡ ÷ ≈ ° ∙ · √ ⁿ ² ■ "$'\u00a0'
# Glyph n sits in row 3 + n / 32, column 6 + n % 32 x 2; the colour table shows attribute
# b x 16 + f in row 12 + b, columns 6 + f x 4 and the next.
e2e_expect_style probe 3 8 "fg=231 bg=19"    # ☺ in white on blue (0x1F)
e2e_expect_style probe 12 30 "fg=130 bg=16"   # brown, as the PC shows it (0x06)
e2e_expect_style probe 16 62 "fg=227 bg=124"  # yellow on red (0x4E)
e2e_expect_style probe 19 10 "fg=19 bg=248"   # blue on light grey (0x71)
e2e_expect_style probe 20 6 "fg=231 bg=16 blink"
e2e_expect_style probe 1 71 "fg=248 bg=19"    # the clock

echo "== the backend probe: keys, as the probe decodes them"
check_key() {
  e2e_keys probe "${@:2}"
  e2e_expect_row probe 22 " Last input: $1" || echo "    (keys: ${*:2})"
}
check_key "key 13B F1" F1
check_key "key 144 F10" F10
check_key "key 154 Shift+F1" S-F1
check_key "key 186 extended" F12
check_key "key 147 Home" Home
check_key "key 14F End" End
check_key "key 177 Ctrl+Home" C-Home
check_key "key 175 Ctrl+End" C-End
check_key "key 149 PgUp" PPage
check_key "key 151 PgDn" NPage
check_key "key 148 Up" Up
check_key "key 150 Down" Down
check_key "key 14B Left" Left
check_key "key 14D Right" Right
check_key "key 152 Insert" IC
check_key "key 153 Delete" DC
check_key "key 009 Tab" Tab
check_key "key 10F Shift+Tab" BTab
check_key "key 00D Enter" Enter
check_key "key 008 Backspace" BSpace
check_key "key 12D Alt+X" M-x
check_key "key 110 Alt+Q" M-Q
check_key "key 01B Escape" Escape
# A typed character is also shown in column 46.
check_key "key 061 character               a" a
check_key "key 082 character               é" -l "é"
# A key sequence the program does not know is dropped whole, not typed as characters.
check_key "key 07A character               z" -H 1b 5b 39 39 7e 7a
check_key "key 079 character               y" -H 1b 4f 7a 79
# Alone, the introducers of such sequences are Alt keys.
check_key "key 118 Alt+O" M-O
check_key "key 11A extended" M-[

echo "== the backend probe: the mouse"
check_click() {
  e2e_click probe "$2" "$3" "$4"
  e2e_expect_row probe 22 " Last input: $1"
}
check_click "mouse left release at 5,10" 0 5 10
check_click "mouse right release at 25,80" 2 25 80
check_click "mouse middle release at 1,1" 1 1 1
e2e_keys probe -H $(printf '\e[<0;12;7M' | od -An -tx1)
e2e_expect_row probe 22 " Last input: mouse left press at 7,12"
e2e_keys probe C-q
e2e_expect_sane probe

echo "== the backend probe on 16 and 8 colours and without colour"
# A 16-colour terminal described from xterm-256color, so that no extra terminfo is needed.
mkdir -p "$e2e_dir/terminfo"
printf 'xterm-sixteen|xterm with 16 colours,\n\tcolors#16, pairs#256, use=xterm-256color,\n' >"$e2e_dir/terminfo.src"
tic -x -o "$e2e_dir/terminfo" "$e2e_dir/terminfo.src"
e2e_run probe16 env TERMINFO="$e2e_dir/terminfo" TERM=xterm-sixteen "$demo" --probe
e2e_expect probe16 "Keys and clicks are shown as decoded"
e2e_expect_style probe16 3 8 "fg=15 bg=4"   # bright white on blue
e2e_expect_style probe16 16 62 "fg=11 bg=1" # bright yellow on red
e2e_run probe8 env TERM=xterm "$demo" --probe
e2e_expect probe8 "Keys and clicks are shown as decoded"
e2e_expect_style probe8 3 8 "fg=7 bg=4 bold"
e2e_expect_style probe8 16 62 "fg=3 bg=1 bold"
e2e_run mono env NO_COLOR=1 "$demo" --probe
e2e_expect_row mono 2 " Monochrome display    mouse"
e2e_expect_style mono 19 6 "fg=default bg=default reverse"  # black on grey
e2e_expect_style mono 12 66 "fg=default bg=default bold"    # white on black
for name in probe16 probe8 mono; do
  e2e_keys $name C-q
  e2e_expect_sane $name
done

echo "== the demonstration: the kit's screens through keys and the mouse"
e2e_run demo env SHELL=/bin/sh PS1='child-shell> ' "$demo"
e2e_expect demo "Colour display. Press F1 for help."
e2e_expect_row demo 25 " F1 Help  F2 Windows  F3 Dialog  F4 Calc  F5 Edit  F6 Shell  F7 Form  Esc Quit"
e2e_expect_style demo 25 2 "fg=16 bg=37"
e2e_expect_style demo 10 10 "fg=231 bg=37"
e2e_keys demo F1
e2e_expect demo "This is a help page of the window kit."
e2e_keys demo PPage NPage
e2e_expect demo "☺ ☻ ♥ ♦ ♣ ♠ ♫ ☼ ► ◄ ↑ ↓ → ← ▲ ▼" "the help page scrolled"
e2e_keys demo Escape
e2e_expect demo "The help page was closed."
e2e_keys demo S-F1
e2e_expect demo "Shift+F1: a dialog with a lone OK"
e2e_keys demo Enter
e2e_expect demo "Shift+F1 was pressed."
e2e_keys demo F3
e2e_expect demo "< Yes >  < No >  < Cancel >"
# Click "No": find it on the screen.
row=$(e2e_screen demo | grep -n "< No >" | cut -d: -f1)
line=$(e2e_row demo "$row")
prefix=${line%%"< No >"*}
e2e_click demo 0 "$row" $((${#prefix} + 3))
e2e_expect demo "The dialog gave 2."
e2e_keys demo F4
e2e_expect demo "Calculator"
e2e_keys demo 1 2 '*' 3 = p
e2e_expect demo "The calculator gave 36."
# A form bound to a record.
e2e_keys demo F7
e2e_expect demo "A form bound to a record"
e2e_keys demo "jOHN smith" Tab 5551234 Tab 4 Tab 15.5 M-2 M-t
e2e_expect demo "  Cost              1473.12"
e2e_expect demo "(•) 240 V"
e2e_keys demo Escape
e2e_expect demo 'The form holds "John Smith", 4 circuits of 15.50 A, cost 1473.12.'
e2e_keys demo F10
e2e_expect demo "Event 1, key 144."
e2e_keys demo F2
e2e_expect demo "Second window"
e2e_keys demo x
e2e_expect demo "The windows were closed."

echo "== the demonstration: resizing"
"${e2e_tmux[@]}" resize-window -t e2e:demo -x 70 -y 20
e2e_expect demo "This program needs a terminal of at least 80 x 25 characters;"
e2e_expect demo "this one is 70 x 20."
e2e_keys demo F3  # dropped while the screen cannot be seen
sleep 0.5        # read before the resize comes
"${e2e_tmux[@]}" resize-window -t e2e:demo -x 80 -y 25
e2e_expect_row demo 25 " F1 Help  F2 Windows  F3 Dialog  F4 Calc  F5 Edit  F6 Shell  F7 Form  Esc Quit"
e2e_expect_row demo 24 " The windows were closed."
e2e_screen demo | grep -qF "needs a terminal" && e2e_fail "the size message stayed after the resize"
e2e_screen demo | grep -qF "< Yes >" && e2e_fail "a key typed while too small was acted on"

echo "== the demonstration: a command shell, and back"
e2e_keys demo F6
# Typed before the shell reads, keys would reach it in the program's raw mode, where Enter is a
# carriage return that ends no line.
e2e_expect demo "child-shell>"
e2e_keys demo 'echo from-the-child-$((6*7))' Enter
e2e_expect demo "from-the-child-42"
e2e_keys demo 'exit' Enter
e2e_expect demo "The shell ended with status 0."
e2e_expect_row demo 25 " F1 Help  F2 Windows  F3 Dialog  F4 Calc  F5 Edit  F6 Shell  F7 Form  Esc Quit"

echo "== the demonstration: leaving by the right button"
e2e_click demo 2 12 40
e2e_expect demo "Leave the demonstration?"
e2e_keys demo y
e2e_expect demo "The window kit demonstration has ended."
e2e_expect_sane demo
[[ $(cat "$e2e_dir/demo.status") == 0 ]] || e2e_fail "the demonstration ended with status $(cat "$e2e_dir/demo.status")"

echo "== signals leave the terminal usable"
for signal in TERM INT HUP SEGV; do
  e2e_run "kill$signal" "$demo"
  e2e_expect "kill$signal" "Press F1 for help."
  kill -s "$signal" "$(cat "$e2e_dir/kill$signal.pid")"
  e2e_expect_sane "kill$signal"
done

e2e_finish
