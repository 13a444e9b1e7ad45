# Shared by the end-to-end scripts: a private tmux server whose windows run the program under
# test on an 80 x 25 xterm-256color terminal, and helpers to drive it and read the screen back.
# Source it, then call e2e_start_server.

export LC_ALL=C.UTF-8 LANG=C.UTF-8
unset NO_COLOR ESCDELAY TMUX

e2e_failures=0
e2e_dir=""
e2e_tmux=()

e2e_start_server() {
  command -v tmux >/dev/null || { echo "tmux is needed (scripts/install-deps.sh installs it)"; exit 1; }
  e2e_dir=$(mktemp -d /tmp/ohmara-e2e.XXXXXX)
  cat >"$e2e_dir/tmux.conf" <<'CONF'
set -g default-terminal xterm-256color
set -g default-shell /bin/sh
set -g default-size 80x25
set -g status off
CONF
  e2e_tmux=(tmux -S "$e2e_dir/socket" -f "$e2e_dir/tmux.conf")
  "${e2e_tmux[@]}" new-session -d -s e2e -n idle "sleep 3600"
  trap e2e_stop_server EXIT
}

e2e_stop_server() {
  "${e2e_tmux[@]}" kill-server 2>/dev/null || true
  rm -rf "$e2e_dir"
}

# e2e_run NAME COMMAND...: runs the command in a new window NAME, under a shell that records its
# process id in $e2e_dir/NAME.pid and, once it has ended, its exit status in NAME.status and
# the terminal's modes (stty -a) in NAME.stty.
e2e_run() {
  local name=$1
  shift
  local command
  printf -v command '%q ' "$@"
  local d=$e2e_dir
  "${e2e_tmux[@]}" new-window -d -n "$name" \
    "sh -c 'echo \$\$ > $d/$name.pid; exec $command'; echo \$? > $d/$name.status.tmp;
     stty -a > $d/$name.stty; mv $d/$name.status.tmp $d/$name.status; sleep 3600"
  e2e_wait_file "$e2e_dir/$name.pid"
}

e2e_wait_file() {
  local i
  for ((i = 0; i < 100; i++)); do
    [[ -s $1 ]] && return 0
    sleep 0.1
  done
  e2e_fail "$1 did not appear"
  return 1
}

e2e_screen() { "${e2e_tmux[@]}" capture-pane -p -t "e2e:$1"; }
e2e_row() { e2e_screen "$1" | sed -n "$2p"; }
e2e_keys() {
  local name=$1
  shift
  "${e2e_tmux[@]}" send-keys -t "e2e:$name" "$@"
}
e2e_format() { "${e2e_tmux[@]}" display-message -p -t "e2e:$1" "$2"; }

# e2e_click NAME BUTTON ROW COLUMN: a press and a release as xterm reports them (SGR mode), in
# one write, as they reach a program that was busy while the button went down and up; BUTTON 0
# left, 1 middle, 2 right.
e2e_click() {
  local name=$1 button=$2 row=$3 column=$4
  # shellcheck disable=SC2046
  e2e_keys "$name" -H $(printf '\e[<%d;%d;%dM\e[<%d;%d;%dm' "$button" "$column" "$row" \
    "$button" "$column" "$row" | od -An -tx1)
}

e2e_fail() {
  echo "FAILED: $*"
  e2e_failures=$((e2e_failures + 1))
}

# e2e_run_folder RESOURCES: makes the run folder $e2e_dir/run with the two support files of
# RESOURCES linked into it, and prints its path.
e2e_run_folder() {
  local run="$e2e_dir/run" f
  mkdir -p "$run"
  for f in HOMEVOLT.API HOMEVOLT.HLP; do ln -s "$1/$f" "$run/$f"; done
  echo "$run"
}

# e2e_row_has NAME ROW TEXT: waits up to 10 s for row ROW to hold TEXT.
e2e_row_has() {
  local name=$1 row=$2 text=$3 i
  for ((i = 0; i < 100; i++)); do
    e2e_row "$name" "$row" | grep -qF -- "$text" && return 0
    sleep 0.1
  done
  e2e_fail "row $row should hold \"$text\" but reads \"$(e2e_row "$name" "$row")\""
  return 1
}

# e2e_wait_for_file PATH: waits up to 10 s for a file that is complete (its size has settled).
e2e_wait_for_file() {
  local i last=-1 size
  for ((i = 0; i < 100; i++)); do
    size=$(stat -c %s "$1" 2>/dev/null || echo -1)
    ((size > 0 && size == last)) && return 0
    last=$size
    sleep 0.1
  done
  e2e_fail "$1 was not written"
  return 1
}

# e2e_expect NAME TEXT [WHAT]: waits up to 10 s for TEXT somewhere on the screen.
e2e_expect() {
  local name=$1 text=$2 what=${3:-$2} i
  for ((i = 0; i < 100; i++)); do
    e2e_screen "$name" | grep -qF -- "$text" && return 0
    sleep 0.1
  done
  e2e_fail "$what: \"$text\" is not on the screen:"
  e2e_screen "$name" | sed 's/^/    |/'
  return 1
}

# e2e_expect_row NAME ROW TEXT: waits up to 10 s for row ROW to read TEXT (trailing blanks
# ignored).
e2e_expect_row() {
  local name=$1 row=$2 text=$3 i line
  for ((i = 0; i < 100; i++)); do
    line=$(e2e_row "$name" "$row")
    [[ ${line%"${line##*[! ]}"} == "$text" ]] && return 0
    sleep 0.1
  done
  e2e_fail "row $row should read \"$text\" but reads \"$line\""
  return 1
}

# e2e_style NAME ROW COLUMN: the colours and attributes of one cell, read from capture-pane -e,
# as "fg=F bg=B" followed by bold, blink or reverse when set (F and B are tmux's colour codes:
# 0-255, or "default").
e2e_style() {
  local line
  line=$("${e2e_tmux[@]}" capture-pane -p -e -t "e2e:$1" -S $(($2 - 1)) -E $(($2 - 1)))
  local target=$3 column=0 i=0 fg=default bg=default bold="" blink="" reverse=""
  local length=${#line} params p
  while ((i < length)); do
    local ch=${line:i:1}
    if [[ $ch == $'\e' ]]; then
      local rest=${line:i+2}
      params=${rest%%m*}
      i=$((i + 3 + ${#params}))
      local -a list
      IFS=';' read -ra list <<<"${params:-0}"
      local k=0
      while ((k < ${#list[@]})); do
        p=${list[k]}
        case $p in
          0 | "") fg=default bg=default bold="" blink="" reverse="" ;;
          1) bold=" bold" ;;
          5) blink=" blink" ;;
          7) reverse=" reverse" ;;
          22) bold="" ;;
          25) blink="" ;;
          27) reverse="" ;;
          38) fg=${list[k + 2]}; k=$((k + 2)) ;;
          48) bg=${list[k + 2]}; k=$((k + 2)) ;;
          39) fg=default ;;
          49) bg=default ;;
          3[0-7]) fg=$((p - 30)) ;;
          4[0-7]) bg=$((p - 40)) ;;
          9[0-7]) fg=$((p - 90 + 8)) ;;
          10[0-7]) bg=$((p - 100 + 8)) ;;
        esac
        k=$((k + 1))
      done
      continue
    fi
    column=$((column + 1))
    if ((column == target)); then
      echo "fg=$fg bg=$bg$bold$blink$reverse"
      return 0
    fi
    i=$((i + 1))
  done
  echo "fg=$fg bg=$bg$bold$blink$reverse (past the end of the row)"
}

e2e_expect_style() {
  local name=$1 row=$2 column=$3 expected=$4 actual
  actual=$(e2e_style "$name" "$row" "$column")
  [[ $actual == "$expected" ]] || e2e_fail "cell $row,$column of $name: \"$actual\", expected \"$expected\""
}

# e2e_expect_sane NAME: the program has ended and left the terminal as a shell needs it.
e2e_expect_sane() {
  local name=$1
  e2e_wait_file "$e2e_dir/$name.status" || return 1
  local modes
  modes=$(tr ' ' '\n' <"$e2e_dir/$name.stty")
  for flag in echo icanon icrnl opost isig; do
    grep -qx -- "$flag" <<<"$modes" || e2e_fail "$name left the terminal with -$flag"
  done
  local state
  state=$(e2e_format "$name" 'alternate=#{alternate_on} cursor=#{cursor_flag} mouse=#{mouse_any_flag}#{mouse_standard_flag}#{mouse_button_flag}')
  [[ $state == "alternate=0 cursor=1 mouse=000" ]] ||
    e2e_fail "$name left the terminal in the wrong state: $state"
}

e2e_finish() {
  if ((e2e_failures)); then
    echo "$e2e_failures check(s) failed"
    exit 1
  fi
  echo "all checks passed"
}
