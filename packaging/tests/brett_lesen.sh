# SPDX-FileCopyrightText: 2026 Tarvelin2 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# Reading the game's window from screenshots, as a player sees it, and playing through the real
# window: where the board lies, which cell holds which tile, a pair to take, the counter. Sourced
# after gemeinsam.sh. Made for the big board, which a 1920x1080 screen gets.
# shellcheck source=tests/lib/bildmass.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../tests/lib/bildmass.sh"

readonly TILE_WIDTH=76 TILE_HEIGHT=100
readonly CONTENT_WIDTH=1256 CONTENT_HEIGHT=980 # the window below its menu bar
readonly COUNTER_LEFT=1123 COUNTER_TOP=940 COUNTER_WIDTH=100 COUNTER_HEIGHT=20
readonly EMPTY_MOST_COLOURS=3 # an empty cell shows the window behind; a tile, an antialiased glyph

window_size() {
    fenstergroesse "$1"
}

# Sets menu_bar, the height of the menu bar above the window's content, and fails unless the
# window shows the big board.
measure_window() {
    local width height
    read -r width height < <(window_size "$1")
    ((width == CONTENT_WIDTH)) || fail "the window is $width wide, not the big board's $CONTENT_WIDTH"
    menu_bar=$((height - CONTENT_HEIGHT))
    ((menu_bar > 0 && menu_bar < 60)) ||
        fail "the window is $height high: no menu bar above a content of $CONTENT_HEIGHT"
}

# A screenshot of the window alone, once it has settled: screenshot WINDOW FILE [BEFORE]. With
# BEFORE, a picture taken before the last clicks, it waits until the clicks show; without, until
# every cell of the board is drawn.
screenshot() {
    if [[ -n ${3:-} ]]; then
        bild_stetig "$2" anders_als "$3" -- fensterbild "$1"
    else
        bild_stetig "$2" board_drawn -- fensterbild "$1"
    fi
}

# Every one of the 144 cells differs from the window's backdrop, just inside the content area.
board_drawn() {
    convert "$1" -crop "$((16 * TILE_WIDTH))x$((9 * TILE_HEIGHT))+20+$((menu_bar + 20))" +repage \
        "$1.brett.png"
    alle_zellen_gemalt "$1.brett.png" "$(grau_bei "$1" 5 $((menu_bar + 5)))"
}

# The 144 cells of a screenshot in reading order, one a line: "column row colours signature".
# Two tiles of one kind are drawn alike, pixel for pixel, so they share the signature of their
# pixels; an empty cell shows no more than a few colours.
read_cells() {
    convert "$1" -crop "$((16 * TILE_WIDTH))x$((9 * TILE_HEIGHT))+20+$((menu_bar + 20))" +repage \
        -crop "${TILE_WIDTH}x$TILE_HEIGHT" +repage -format '%k %#\n' info: |
        awk '{ print (NR - 1) % 16 + 1, int((NR - 1) / 16) + 1, $1, $2 }'
}

# The cell's line of read_cells: cell_of CELLS COLUMN ROW
cell_of() {
    awk -v c="$2" -v r="$3" '$1 == c && $2 == r' "$1"
}

is_empty() {
    local colours
    colours=$(cell_of "$1" "$2" "$3" | awk '{ print $3 }')
    ((colours <= EMPTY_MOST_COLOURS))
}

# A pair that a full board lets the player take: two tiles drawn alike that touch, or that both
# lie on the same edge of the board, joined through the empty frame around it. Prints
# "column row column row", or nothing.
connectable_pair() {
    awk -v empty="$EMPTY_MOST_COLOURS" '
        $3 > empty { c[NR] = $1; r[NR] = $2; s[NR] = $4; n = NR }
        END {
            for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) {
                if (!(i in s) || !(j in s) || s[i] != s[j]) continue
                dc = c[i] - c[j]; dr = r[i] - r[j]
                touching = (dc * dc + dr * dr == 1)
                same_edge = (r[i] == r[j] && (r[i] == 1 || r[i] == 9)) ||
                            (c[i] == c[j] && (c[i] == 1 || c[i] == 16))
                if (touching || same_edge) { print c[i], r[i], c[j], r[j]; exit }
            }
        }' "$1"
}

# A real click into the middle of the cell: click_cell WINDOW COLUMN ROW
click_cell() {
    xdotool mousemove --window "$1" --sync \
        $((20 + TILE_WIDTH * ($2 - 1) + TILE_WIDTH / 2)) \
        $((menu_bar + 20 + TILE_HEIGHT * ($3 - 1) + TILE_HEIGHT / 2)) click 1
}

# The signature of the counter's pixels ("Reststeine: N"), to see whether it changed.
counter_signature() {
    convert "$1" -crop "${COUNTER_WIDTH}x$COUNTER_HEIGHT+$COUNTER_LEFT+$((menu_bar + COUNTER_TOP))" \
        +repage -format '%k %#' info:
}

# How far each tile's glyph stands out from the window: for each cell of the board, the
# contrast (WCAG) of its solid ink, the colour it shows in two pixels or more that differs most
# from the window's, against the window's colour. Prints "column row contrast" a line, in
# reading order; an empty cell gives 1. Usage: tile_contrasts PICTURE FOLDER (for the cells)
tile_contrasts() {
    local bild=$1 ordner=$2 grund zelle
    grund=$(convert "$bild" -format '%[fx:int(255*p{5,'$((menu_bar + 5))'}.r)] %[fx:int(255*p{5,'$((menu_bar + 5))'}.g)] %[fx:int(255*p{5,'$((menu_bar + 5))'}.b)]' info:)
    mkdir -p "$ordner"
    convert "$bild" -crop "$((16 * TILE_WIDTH))x$((9 * TILE_HEIGHT))+20+$((menu_bar + 20))" +repage \
        -crop "${TILE_WIDTH}x$TILE_HEIGHT" +repage "$ordner/%03d.png"
    for zelle in "$ordner"/*.png; do
        convert "$zelle" -format %c histogram:info:- |
            awk -v grund="$grund" -v n="${zelle##*/}" '
                function lin(c) { c /= 255; return c <= 0.04045 ? c / 12.92 : exp(2.4 * log((c + 0.055) / 1.055)) }
                function lum(r, g, b) { return 0.2126 * lin(r) + 0.7152 * lin(g) + 0.0722 * lin(b) }
                BEGIN { split(grund, w, " "); lw = lum(w[1], w[2], w[3]); best = 1 }
                {
                    anzahl = $1 + 0
                    if (!match($0, /\(([0-9]+),([0-9]+),([0-9]+)/)) next
                    split(substr($0, RSTART + 1, RLENGTH - 1), c, ",")
                    if (anzahl < 2) next
                    l = lum(c[1], c[2], c[3])
                    k = (l > lw) ? (l + 0.05) / (lw + 0.05) : (lw + 0.05) / (l + 0.05)
                    if (k > best) best = k
                }
                END { i = n + 0; printf "%d %d %.2f\n", i % 16 + 1, int(i / 16) + 1, best }'
    done
}
