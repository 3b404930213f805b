#!/usr/bin/env bash
# Draws the program's icons with ImageMagick and packs 16, 32 and 48 px
# images into each .ico file. The .ico files are committed, so the build
# itself needs no ImageMagick; run this again only after changing a drawing.
#
#   zelva-app.ico      program icon: blue clock
#   zelva-idle.ico     tray, nothing running: grey clock
#   zelva-running.ico  tray, an activation runs: green clock with a play mark
#                      in place of its hands
set -euo pipefail
cd "$(dirname "$0")"

# Debian's ImageMagick 6 binary, named so that no other "convert" on PATH
# (Windows-style tools, wrappers) is picked up by mistake.
im=$(command -v convert-im6.q16 || command -v magick || echo /usr/bin/convert)

# Each image is drawn 8 times larger than its final size and scaled down,
# which gives smooth edges at 16 px too.
scale=8

# Prints a number: $1 * size * scale, rounded.
at() { awk -v f="$1" -v s="$2" -v k="$scale" 'BEGIN { printf "%.1f", f * s * k }'; }

# draw_clock SIZE FACE RIM PLAY OUT
draw_clock() {
    local size=$1 face=$2 rim=$3 play=$4 out=$5
    local big=$((size * scale))
    local c r rimw handw
    c=$(at 0.5 "$size")
    r=$(at 0.44 "$size")
    rimw=$(at 0.08 "$size")
    handw=$(at 0.10 "$size")
    local edge
    edge=$(awk -v c="$c" -v r="$r" 'BEGIN { printf "%.1f", c + r }')
    local args=(
        -size "${big}x${big}" xc:none
        -fill "$face" -stroke "$rim" -strokewidth "$rimw"
        -draw "circle $c,$c $c,$edge"
    )
    if [[ $play == play ]]; then
        # The running clock shows a white play mark instead of its hands.
        args+=(
            -fill white -stroke "#0b3d0b" -strokewidth "$(at 0.04 "$size")"
            -draw "polygon $(at 0.37 "$size"),$(at 0.25 "$size") $(at 0.37 "$size"),$(at 0.75 "$size") $(at 0.79 "$size"),$(at 0.50 "$size")"
        )
    else
        args+=(
            -stroke "#202020" -strokewidth "$handw" -fill none
            -draw "line $c,$c $c,$(at 0.20 "$size")"
            -draw "line $c,$c $(at 0.74 "$size"),$c"
            -fill "#202020" -stroke none
            -draw "circle $c,$c $c,$(at 0.56 "$size")"
        )
    fi
    "$im" "${args[@]}" -filter Box -resize "${size}x${size}" "PNG32:$out"
}

# make_icon NAME FACE RIM PLAY
make_icon() {
    local name=$1 face=$2 rim=$3 play=$4
    local tmp
    tmp=$(mktemp -d)
    for size in 16 32 48; do
        draw_clock "$size" "$face" "$rim" "$play" "$tmp/$size.png"
    done
    "$im" "$tmp/16.png" "$tmp/32.png" "$tmp/48.png" "$name"
    rm -rf "$tmp"
}

make_icon zelva-app.ico "#4a90d9" "#1c4f8a" none
make_icon zelva-idle.ico "#c8c8c8" "#6e6e6e" none
make_icon zelva-running.ico "#3cc84a" "#167a20" play
