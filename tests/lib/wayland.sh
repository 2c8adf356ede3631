# SPDX-FileCopyrightText: 2026 Tarvelin2 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# Wayland compositors of the test's own without display hardware, weston and sway, and reading
# what the game told them (sourced, not run). Sourcing it leaves the test on no display at all,
# so that nothing falls back to an X server by chance.
# shellcheck source=tests/lib/grundlagen.sh
source "$(dirname "${BASH_SOURCE[0]}")/grundlagen.sh"
# shellcheck source=tests/lib/version.sh
source "$(dirname "${BASH_SOURCE[0]}")/version.sh"

mkdir -p "$tmp/run"
chmod 700 "$tmp/run"
export XDG_RUNTIME_DIR="$tmp/run" DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent
# Qt's Wayland plugin starts Mesa's EGL, whose driver keeps a little to the end and is unloaded
# before the leak check of the sanitizer build: its frames then have no name to suppress. With
# the whole stack recorded at each allocation, Mesa's EGL library below it names the leak.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}fast_unwind_on_malloc=0"
unset QT_QPA_PLATFORM QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_WAYLAND_DISABLE_WINDOWDECORATION
unset WAYLAND_DISPLAY DISPLAY XDG_SESSION_TYPE XDG_CURRENT_DESKTOP XDG_SESSION_DESKTOP

# A black desktop without panel, so that the window stands out in a screenshot.
cat >"$tmp/weston.ini" <<'INI'
[core]
idle-time=0
[shell]
background-color=0xff000000
background-image=/nonexistent
panel-position=none
INI

_weston_nummer=0
# Starts weston on an output of $1 × $2 device pixels at scale $3 and sets WAYLAND_DISPLAY.
# The headless output takes its size in logical pixels (its mode is that times the scale).
# --debug lets weston-screenshooter take pictures; the socket lives in our own runtime folder.
starte_weston() {
  _weston_nummer=$((_weston_nummer + 1))
  local socket="wayland-tarvelin-$_weston_nummer" log="$tmp/weston$_weston_nummer.log"
  weston --backend=headless-backend.so --use-pixman --width=$(($1 / $3)) --height=$(($2 / $3)) \
    --scale="$3" --socket="$socket" --config="$tmp/weston.ini" --debug --log="$log" \
    >/dev/null 2>&1 &
  merke_prozess $!
  warte_bis 30 test -S "$XDG_RUNTIME_DIR/$socket" || fail "weston did not start: $(cat "$log")"
  export WAYLAND_DISPLAY=$socket
}

_sway_nummer=0
# Starts sway (wlroots) without display hardware on one output of $1 (device pixels, WxH) at
# scale $2, which may be fractional, and sets WAYLAND_DISPLAY (a full path) and SWAYSOCK. With
# $3 and $4 a second output of that size and scale stands to the right of the first, and the
# game's windows go there. Floating windows of the game without borders at the output's top
# left corner on a black desktop, so that a screenshot shows the window alone.
# Sway before 1.8 refuses to run as root ("Unable to drop root"): as root it runs as nobody, in
# a folder of its own that the game, running as root, reaches as well.
starte_sway() {
  _sway_nummer=$((_sway_nummer + 1))
  local ordner="$tmp/sway$_sway_nummer" als=() ziel=HEADLESS-1
  mkdir -p "$ordner"
  chmod 700 "$ordner"
  {
    echo "xwayland disable"
    echo "output HEADLESS-1 resolution $1 position 0 0 scale $2 bg #000000 solid_color"
    if [[ -n ${3:-} ]]; then
      ziel=HEADLESS-2
      echo "output HEADLESS-2 resolution $3 position $(awk -v b="${1%x*}" -v s="$2" 'BEGIN { print int(b / s) }') 0 scale $4 bg #000000 solid_color"
    fi
    echo "default_border none"
    echo "default_floating_border none"
    echo "for_window [app_id=\"de.tarvelin.Tarvelin2\"] floating enable, border none, move to output $ziel, move position 0 0"
  } >"$ordner/config"
  if [[ $(id -u) -eq 0 ]]; then
    chmod 711 "$tmp"
    chown -R nobody "$ordner"
    als=(setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups)
  fi
  env XDG_RUNTIME_DIR="$ordner" HOME="$ordner" WLR_BACKENDS=headless WLR_RENDERER=pixman \
    WLR_HEADLESS_OUTPUTS=1 WLR_LIBINPUT_NO_DEVICES=1 "${als[@]}" sway -c "$ordner/config" \
    >"$ordner/log" 2>&1 &
  merke_prozess $!
  warte_bis 30 compgen -G "$ordner/wayland-[0-9]" >/dev/null ||
    fail "sway did not start: $(cat "$ordner/log")"
  warte_bis 30 compgen -G "$ordner/sway-ipc.*.sock" >/dev/null ||
    fail "sway opened no IPC socket: $(cat "$ordner/log")"
  WAYLAND_DISPLAY=$(compgen -G "$ordner/wayland-[0-9]" | head -n1)
  SWAYSOCK=$(compgen -G "$ordner/sway-ipc.*.sock" | head -n1)
  export WAYLAND_DISPLAY SWAYSOCK
  # The second output is made once sway runs, so that it is announced after the first and the
  # first stays Qt's primary screen (of outputs made together, sway 1.10 announces the last
  # first).
  if [[ $ziel == HEADLESS-2 ]]; then
    swaymsg create_output >/dev/null
    warte_bis 30 eval 'swaymsg -t get_outputs | grep -q "\"HEADLESS-2\""' || fail "sway made no second output"
  fi
}

# WAYLAND_DEBUG=client logs name objects as interface@id up to libwayland 1.22 and as
# interface#id from 1.23 on: the tests match both with [@#].

# The last request or event of the given kind ($2) in a WAYLAND_DEBUG=client log ($1), its
# arguments only.
letzte_anfrage() { grep -oE "\.$2\([^)]*\)" "$1" | tail -n1 | sed -E 's/.*\((.*)\)/\1/' || true; }

# Fails unless the game named its window in the log $1 with the title that VERSION gives.
wayland_titel_pruefen() {
  local titel
  titel=$(grep -oE 'xdg_toplevel[@#][0-9]+\.set_title\("[^"]*"\)' "$1" | tail -n1 | sed -E 's/.*\("(.*)"\)/\1/')
  titel_pruefen "$titel"
}

# Which platform plugin a running game has loaded, from its memory map. Qt's Wayland plugin is
# libqwayland-generic.so in Qt 6.4 and 6.8, libqwayland.so in Qt 6.11.
geladene_plugins() {
  grep -oE 'libqxcb\.so|libqwayland(-[a-z]+)?\.so|libQt6WaylandClient' "/proc/$1/maps" | sort -u | tr '\n' ' '
}
