# Sourced by scripts/screenshots, scripts/measure-startup and
# scripts/measure-continue: a private X server and throw-away profiles, so a
# run never touches the player's own display or save file. Every process
# started here is remembered by its id and only those are ended. Nothing here
# waits without a bound: a run must end even when the program it drives hangs.

HEADLESS_XVFB_PID=""

headless_cleanup() {
  if [[ -n "$HEADLESS_XVFB_PID" ]]; then
    headless_end "$HEADLESS_XVFB_PID"
    HEADLESS_XVFB_PID=""
  fi
  if [[ -n "$HEADLESS_TMP" ]]; then
    rm -rf "$HEADLESS_TMP"
    HEADLESS_TMP=""
  fi
}

# Running and not a zombie: an ended child stays visible to kill -0 until it
# is waited for.
headless_alive() {
  local state
  state="$(awk '{ print $3 }' "/proc/$1/stat" 2>/dev/null)" || return 1
  [[ -n "$state" && "$state" != Z ]]
}

# Ends a process started by this shell, by its id: SIGTERM, then SIGKILL if
# it is still there after SECONDS (5), and waits for it, which is then quick.
headless_end() {
  local pid="$1" bound="${2:-5}" i
  kill -TERM "$pid" 2>/dev/null || true
  for ((i = 0; i < bound * 20; i++)); do
    headless_alive "$pid" || break
    sleep 0.05
  done
  if headless_alive "$pid"; then kill -KILL "$pid" 2>/dev/null || true; fi
  wait "$pid" 2>/dev/null || true
}

# Runs a command for at most SECONDS, then kills it (status 124): an X client
# may wait for ever for something that does not come.
headless_bounded() {
  local bound="$1"
  shift
  timeout -k 2 "$bound" "$@"
}

# Scratch space for the run, removed by headless_cleanup. Made here, when the
# file is sourced: a folder made inside $(...) would be lost to the caller and
# never removed.
HEADLESS_TMP="$(mktemp -d "${TMPDIR:-/tmp}/morvane-headless.XXXXXX")"
headless_tmp() {
  printf '%s\n' "$HEADLESS_TMP"
}

# Starts Xvfb on a display it picks itself (-displayfd), so two runs started
# at once cannot race for the same number, and exports DISPLAY. On a machine
# shared by agreement on display numbers, MORVANE_XVFB_DISPLAY (a number)
# names the one to take instead.
headless_start_xvfb() {
  local screen="${1:-1920x1080x24}" tmp number="" pinned="${MORVANE_XVFB_DISPLAY:-}"
  tmp="$(headless_tmp)"
  : >"$tmp/display"
  if [[ -n "$pinned" ]]; then
    [[ "$pinned" =~ ^:?[0-9]+$ ]] || {
      echo "MORVANE_XVFB_DISPLAY is not a display number: $pinned" >&2
      return 1
    }
    Xvfb ":${pinned#:}" -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$tmp/display" \
      2>"$tmp/xvfb.log" &
  else
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$tmp/display" 2>"$tmp/xvfb.log" &
  fi
  HEADLESS_XVFB_PID=$!
  for _ in $(seq 100); do
    number="$(tr -dc '0-9' <"$tmp/display")"
    [[ -n "$number" ]] && break
    if ! kill -0 "$HEADLESS_XVFB_PID" 2>/dev/null; then break; fi
    sleep 0.05
  done
  if [[ -z "$number" ]]; then
    echo "Xvfb did not start:" >&2
    cat "$tmp/xvfb.log" >&2
    return 1
  fi
  export DISPLAY=":$number"
}

# A new empty profile folder, which the game takes as a first start.
headless_new_home() {
  local home
  home="$(mktemp -d "$(headless_tmp)/home.XXXXXX")"
  mkdir -p "$home/.local/share" "$home/.config" "$home/.cache" "$home/runtime"
  chmod 700 "$home/runtime"
  printf '%s\n' "$home"
}

# Points HOME and the XDG folders at a folder from headless_new_home; meant
# for the subshell that then execs the program.
headless_use_home() {
  local home="$1"
  export HOME="$home"
  export XDG_DATA_HOME="$home/.local/share"
  export XDG_CONFIG_HOME="$home/.config"
  export XDG_CACHE_HOME="$home/.cache"
  export XDG_RUNTIME_DIR="$home/runtime"
  # The private X server, never a Wayland session the caller may have.
  unset WAYLAND_DISPLAY
  export QT_QPA_PLATFORM=xcb
}
