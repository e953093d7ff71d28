#!/bin/sh
# Regenerates assets/fonts/hei.otf and assets/fonts/song.otf from Debian's
# Noto CJK collections (packages fonts-noto-cjk and python3-fonttools).
set -e
cd "$(dirname "$0")/../.."
for f in /usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc \
         /usr/share/fonts/opentype/noto/NotoSerifCJK-Regular.ttc; do
  [ -f "$f" ] || { echo "make_fonts.sh: $f is missing: apt-get install fonts-noto-cjk" >&2; exit 1; }
done
/usr/bin/python3 -c 'import fontTools' 2>/dev/null ||
  { echo "make_fonts.sh: fontTools is missing: apt-get install python3-fonttools" >&2; exit 1; }
exec /usr/bin/python3 tools/fonts/make_fonts.py
