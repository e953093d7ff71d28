#!/usr/bin/env bash
# The window on a desktop that composites (Xvfb with xcompmgr, over a blue desktop): where the
# artwork is fully transparent the desktop shows exactly as it was, where it is partly
# transparent it shows art * a + desktop * (1 - a), and a click there reaches the desktop,
# not the program.
# Usage: real_window_see_through_test.sh PROGRAM
set -u
program=${1:?usage: real_window_see_through_test.sh PROGRAM}
art="$(cd "$(dirname "$0")/.." && pwd)/assets/background.png"
source "$(dirname "$0")/lib/xvfb.sh"
xvfb_require import compare xcompmgr hsetroot xwininfo xev
[ -f "$art" ] || fail "no artwork at $art"
xvfb_start
compositor_start
desktop_colour '#3a6ea5'
xdotool mousemove --sync 0 0
w=$xvfb_work

# The desktop as it is before the window comes.
import -window root "$w/desktop_full.png" 2>/dev/null || fail "no screenshot"
program_start "$program"
depth=$(xwininfo -id "$window" | sed -n 's/ *Depth: *//p')
[ "$depth" = 32 ] || fail "the window has depth $depth, not the 32 bits a compositor blends per pixel"
sleep 0.5
convert "$w/desktop_full.png" -crop "650x891+$window_x+$window_y" +repage "$w/desktop.png"
window_shot "$w/shown.png"

# Only the artwork is compared: the places of the controls, which draw over it, are blacked
# out (the three lists, the button, the label, the close button).
controls=(-fill black -draw "rectangle 488,571 567,595" -draw "rectangle 488,598 567,622"
  -draw "rectangle 488,625 647,649" -draw "rectangle 496,659 625,788" -draw "rectangle 32,796 623,875"
  -draw "rectangle 604,16 633,45")
convert "$art" -alpha extract -threshold 0 -negate "${controls[@]}" "$w/clear_mask.png"
convert "$art" -alpha extract -threshold 0 "${controls[@]}" "$w/art_mask.png"
masked() { convert "$1" "$2" -compose multiply -composite "$3"; }
count() { convert "$1" -format '%[fx:round(mean*w*h)]' info:; }
differ() { compare -metric AE "$@" null: 2>&1 | sed 's/ .*//'; }

# Fully transparent artwork: the very desktop, to the last bit.
masked "$w/desktop.png" "$w/clear_mask.png" "$w/desktop_clear.png"
masked "$w/shown.png" "$w/clear_mask.png" "$w/shown_clear.png"
clear_pixels=$(count "$w/clear_mask.png")
[ "$clear_pixels" -gt 100000 ] || fail "only $clear_pixels fully transparent pixels to compare"
n=$(differ "$w/desktop_clear.png" "$w/shown_clear.png")
echo "fully transparent artwork: $n of $clear_pixels pixels differ from the desktop"
cp -r "$w" /tmp/tp/dbg_work2; [ "$n" = 0 ] || fail "$n fully transparent pixels do not show the desktop as it was"

# Partly and fully opaque artwork: the artwork laid over the desktop, each colour
# art * a + desktop * (1 - a), to within rounding (2% is about 5 levels of 255).
convert "$w/desktop.png" "$art" -compose over -composite "$w/expected.png"
masked "$w/expected.png" "$w/art_mask.png" "$w/expected_art.png"
masked "$w/shown.png" "$w/art_mask.png" "$w/shown_art.png"
n=$(differ -fuzz 2% "$w/expected_art.png" "$w/shown_art.png")
echo "artwork: $n of $(count "$w/art_mask.png") pixels further than 2% from art * a + desktop * (1 - a)"
[ "$n" = 0 ] || fail "$n artwork pixels do not blend with the desktop"
for p in 330,700 325,760 350,150; do   # the palm at 55% and 27%, smoke at 53%
  read -r r g b <<<"$(screen_rgb "${p%,*}" "${p#*,}")"
  echo "at $p: art $(convert "$art" -format "%[pixel:p{$p}]" info:) shows $r $g $b"
done

# The pointer resting on the hand makes the program do nothing: the window's input shape is not
# sent again while the frame does not change it, so no crossing comes back to light the hand
# again, and again.
xdotool mousemove --sync $((window_x + 561)) $((window_y + 724))
sleep 0.5
cpu_ms() { awk '{print ($14 + $15) * 1000 / '"$(getconf CLK_TCK)"'}' "/proc/$program_pid/stat"; }
before=$(cpu_ms)
sleep 1
used=$(($(cpu_ms) - before))
echo "CPU while the pointer rests on the hand for 1 s: $used ms"
[ "$used" -lt 100 ] || fail "the idle window keeps the program busy ($used ms of CPU in 1 s)"

# A click where the artwork is fully transparent lands on the desktop: the X server finds no
# window of the program under the pointer there, and the program draws nothing new, not even
# the closing of an open list, which any click of its own outside the list would close.
xev -root -event button >"$w/desktop_clicks.log" 2>&1 &
xev_pid=$!
sleep 0.3
click_at 520 583   # the month list opens
xdotool mousemove --sync $((window_x + 100)) $((window_y + 100))
sleep 0.3
eval "$(xdotool getmouselocation --shell)"
[ "$WINDOW" != "$window" ] || fail "the program's window takes the pointer where its artwork is transparent"
window_shot "$w/before_click.png"
xdotool click 1
sleep 0.3
window_shot "$w/after_click.png"
kill "$xev_pid" 2>/dev/null
grep -q "ButtonPress" "$w/desktop_clicks.log" || fail "the click on the transparent artwork did not reach the desktop"
n=$(differ "$w/before_click.png" "$w/after_click.png")
[ "$n" = 0 ] || fail "the program reacted to a click on its transparent artwork ($n pixels changed)"
# The same click on the palm is the program's: it closes the list.
click_at 330 700
window_shot "$w/after_palm.png"
n=$(differ "$w/after_click.png" "$w/after_palm.png")
[ "$n" -gt 0 ] || fail "a click on the palm did not reach the program"

xdotool key --clearmodifiers Escape
program_wait 10
[ "$exit_code" -eq 0 ] || fail "the program ended with exit code $exit_code"
echo "PASSED: the window blends per pixel with the desktop and lets clicks through its transparent artwork"
