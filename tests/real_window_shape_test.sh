#!/usr/bin/env bash
# The window on a desktop that does not composite (plain Xvfb over a blue desktop): it is cut
# to its artwork by a binary shape. Where the artwork is (nearly) transparent the desktop shows
# as it was, the rest shows the artwork over the window's dark ground, the label and the button
# stand on plates of that ground, and the pointer over a cut-away spot is not the window's.
# Usage: real_window_shape_test.sh PROGRAM
set -u
program=${1:?usage: real_window_shape_test.sh PROGRAM}
art="$(cd "$(dirname "$0")/.." && pwd)/assets/background.png"
source "$(dirname "$0")/lib/xvfb.sh"
xvfb_require import compare hsetroot xwininfo
[ -f "$art" ] || fail "no artwork at $art"
xvfb_start
desktop_colour '#3a6ea5'
xdotool mousemove --sync 0 0
w=$xvfb_work

import -window root "$w/desktop_full.png" 2>/dev/null || fail "no screenshot"
program_start "$program"
depth=$(xwininfo -id "$window" | sed -n 's/ *Depth: *//p')
[ "$depth" = 24 ] || fail "the window has depth $depth, not the desktop's 24 bits"
sleep 0.5
convert "$w/desktop_full.png" -crop "650x891+$window_x+$window_y" +repage "$w/desktop.png"
window_shot "$w/shown.png"

# The artwork alone: the controls' places, with their plates, are blacked out: the lists with
# the room their open lists take below them, the button, the label, the close button, and the
# square of the hidden ring, whose outline the shape keeps for when it shows. The shape keeps
# artwork from alpha 16 of 255 on; the pixels right at that edge are left out.
controls=(-fill black -draw "rectangle 488,571 647,890" -draw "rectangle 32,796 623,875"
  -draw "rectangle 604,16 633,45" -draw "rectangle 180,445 479,744")
convert "$art" -alpha extract -threshold 6.1% -negate "${controls[@]}" "$w/out_mask.png"
convert "$art" -alpha extract -threshold 6.5% "${controls[@]}" "$w/in_mask.png"
masked() { convert "$1" "$2" -compose multiply -composite "$3"; }
differ() { compare -metric AE "$@" null: 2>&1 | sed 's/ .*//'; }

masked "$w/desktop.png" "$w/out_mask.png" "$w/desktop_out.png"
masked "$w/shown.png" "$w/out_mask.png" "$w/shown_out.png"
n=$(differ "$w/desktop_out.png" "$w/shown_out.png")
echo "cut away: $n pixels differ from the desktop"
[ "$n" = 0 ] || fail "$n pixels outside the shape do not show the desktop"

convert -size 650x891 xc:'#0b0b0f' "$art" -compose over -composite "$w/expected.png"
masked "$w/expected.png" "$w/in_mask.png" "$w/expected_in.png"
masked "$w/shown.png" "$w/in_mask.png" "$w/shown_in.png"
n=$(differ -fuzz 2% "$w/expected_in.png" "$w/shown_in.png")
echo "in the shape: $n pixels further than 2% from the artwork over the dark ground"
[ "$n" = 0 ] || fail "$n pixels inside the shape do not show the artwork over the dark ground"

# The plates: bare spots of the label and the button show the dark ground itself.
for p in 600,836 505,668 620,780; do
  read -r r g b <<<"$(screen_rgb "${p%,*}" "${p#*,}")"
  [ "$r $g $b" = "11 11 15" ] || fail "the plate at $p shows $r $g $b, not the dark ground"
done

xdotool mousemove --sync $((window_x + 100)) $((window_y + 100))
eval "$(xdotool getmouselocation --shell)"
[ "$WINDOW" != "$window" ] || fail "the window takes the pointer where it is cut away"

xdotool key --clearmodifiers Escape
program_wait 10
[ "$exit_code" -eq 0 ] || fail "the program ended with exit code $exit_code"
echo "PASSED: without a compositor the window keeps its binary shape and dark ground"
