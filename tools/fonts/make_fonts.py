#!/usr/bin/python3
"""Cuts the program's two embedded fonts out of Debian's Noto CJK collections.

    assets/fonts/hei.otf   黑体 role: Noto Sans CJK SC Regular
    assets/fonts/song.otf  宋体 role: Noto Serif CJK SC Regular

Each keeps only printable ASCII plus every non-ASCII character found in the
string literals of src/app/*.cpp, src/app/*.h and src/kit/*.cpp, together
with the texts listed in FALLBACK_TEXTS below.  Hinting and the default
layout features are kept.  Three characters the Noto CJK faces lack
(U+25B4 ▴, U+25BE ▾ and U+FFFD) are drawn from the face's own outlines.

The output is the same bytes on every run: the head table keeps the source
font's created/modified times.
"""

import glob
import io
import os
import sys
import unicodedata

from fontTools import subset
from fontTools.misc.transform import Transform
from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.recordingPen import RecordingPen
from fontTools.pens.reverseContourPen import ReverseContourPen
from fontTools.pens.t2CharStringPen import T2CharStringPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTCollection, TTFont

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT_DIR = os.path.join(ROOT, "assets", "fonts")
NOTO_DIR = "/usr/share/fonts/opentype/noto"

# (output file, source collection, family name of the face to take from it)
FONTS = [
    ("hei.otf", os.path.join(NOTO_DIR, "NotoSansCJK-Regular.ttc"), "Noto Sans CJK SC"),
    ("song.otf", os.path.join(NOTO_DIR, "NotoSerifCJK-Regular.ttc"), "Noto Serif CJK SC"),
]

SOURCE_GLOBS = ["src/app/*.cpp", "src/app/*.h", "src/kit/*.cpp"]

# Every text the program shows, so that the fonts are complete even where the
# scan of the sources misses something.
FALLBACK_TEXTS = """
掐指一算 是易经最高层次的预测学：奇门遁甲的算法！ 本程序采用小六壬算法 月份 日 时辰 清选择 正确的 占卜时间
正月 二月 三月 四月 五月 六月 七月 八月 九月 十月 冬月 腊月
初一 初二 初三 初四 初五 初六 初七 初八 初九 初十 十一 十二 十三 十四 十五 十六 十七 十八 十九 廿 廿一 廿二 廿三 廿四 廿五 廿六 廿七 廿八 廿九 卅 卅一
子时 丑时 寅时 卯时 辰时 巳时 午时 未时 申时 酉时 戌时 亥时
大安大安事事昌，求财在坤方，失物去不远，宅舍保安康 行人身未动，病者主无妨，将军回田野，仔细更推详
留连事难成，求谋日未明，官事凡宜缓，去者未回程 失物南方见，急讨方心称，更须防口舌，人口且平平
速喜喜来临，求财向南行，失物申未午，逢人路上寻 官事有福德，病者无祸侵，田宅六畜吉，行人有信音
赤口主口舌，官非切宜防，失物速速讨，行人有惊慌 六畜多作怪，病者出西方，更须防咀咒，诚恐染瘟皇
小吉最吉昌，路上好商量，阴人来报喜，失物在坤方 行人即便至，交关甚是强，凡事皆和合，病者叩穷苍
空亡事不祥，阴人多乖张，求财无利益，行人有灾殃 失物寻不见，官事有刑伤，病人逢暗鬼，解禳保安康
▾▴▼▲×…，。：！\ufffd
"""

PRINTABLE_ASCII = "".join(chr(c) for c in range(0x20, 0x7F))

# Unused CIDs for the glyphs drawn here (the collections stop below 65400).
FIRST_NEW_CID = 65400


# --- the character set -------------------------------------------------------

def _literal_chars(text):
    """Non-ASCII characters inside the string literals of C++ source text."""
    found = []
    i, n = 0, len(text)

    def decode_escape(j):
        # text[j] == '\\'; returns (character or None, index after the escape)
        c = text[j + 1] if j + 1 < n else ""
        if c in "uU":
            width = 4 if c == "u" else 8
            digits = text[j + 2:j + 2 + width]
            try:
                return chr(int(digits, 16)), j + 2 + width
            except ValueError:
                return None, j + 2
        return None, j + 2

    while i < n:
        c = text[i]
        if text.startswith("//", i):
            end = text.find("\n", i)
            i = n if end < 0 else end
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            i = n if end < 0 else end + 2
        elif c == "R" and i + 1 < n and text[i + 1] == '"' and _prefix_ok(text, i):
            open_paren = text.find("(", i + 2)
            if open_paren < 0:
                break
            delim = text[i + 2:open_paren]
            close = text.find(")" + delim + '"', open_paren + 1)
            if close < 0:
                close = n
            found.extend(ch for ch in text[open_paren + 1:close] if ord(ch) > 0x7F)
            i = close + len(delim) + 2
        elif c == '"' or (c == "'" and not _is_digit_separator(text, i)):
            quote = c
            i += 1
            while i < n and text[i] != quote and text[i] != "\n":
                if text[i] == "\\":
                    ch, i = decode_escape(i)
                    if ch is not None and ord(ch) > 0x7F:
                        found.append(ch)
                    continue
                if quote == '"' and ord(text[i]) > 0x7F:
                    found.append(text[i])
                i += 1
            i += 1
        else:
            i += 1
    return found


def _ident_before(text, i):
    j = i
    while j > 0 and (text[j - 1].isalnum() or text[j - 1] == "_"):
        j -= 1
    return text[j:i]


def _prefix_ok(text, i):
    # 'R' must be a raw-string prefix (R, u8R, uR, UR, LR), not the end of a name.
    return _ident_before(text, i) in ("", "u8", "u", "U", "L")


def _is_digit_separator(text, i):
    before = _ident_before(text, i)
    return before != "" and before not in ("u8", "u", "U", "L")


def collect_characters():
    chars = set(PRINTABLE_ASCII)
    chars.update(ch for ch in FALLBACK_TEXTS if not ch.isspace())
    for pattern in SOURCE_GLOBS:
        for path in sorted(glob.glob(os.path.join(ROOT, pattern))):
            with open(path, encoding="utf-8") as f:
                for ch in _literal_chars(f.read()):
                    if unicodedata.category(ch)[0] == "C":
                        print(f"make_fonts: skipping U+{ord(ch):04X} in {path}", file=sys.stderr)
                        continue
                    chars.add(ch)
    return chars


# --- glyphs the faces lack, drawn from their own outlines -----------------------

def _outline(glyph_set, name, transform=(1, 0, 0, 1, 0, 0), reverse=False):
    rec = RecordingPen()
    pen = TransformPen(rec, transform)
    if reverse:
        pen = ReverseContourPen(pen)
    glyph_set[name].draw(pen)
    return rec


def _bounds(glyph_set, rec):
    bp = BoundsPen(glyph_set)
    rec.replay(bp)
    return bp.bounds


def _small_triangle(font, big):
    """A smaller copy of a big triangle, as U+25B4/U+25BE are to U+25B2/U+25BC."""
    gs = font.getGlyphSet()
    name = font.getBestCmap()[big]
    advance = font["hmtx"][name][0]
    x0, y0, x1, y1 = _bounds(gs, _outline(gs, name))
    scale = 0.6
    cy = (y0 + y1) / 2
    t = Transform().translate(0, cy).scale(scale).translate(0, -cy)
    return _outline(gs, name, tuple(t)), round(advance * scale)


def _replacement_character(font):
    """U+FFFD: a black diamond with a question mark cut out of it."""
    gs = font.getGlyphSet()
    cmap = font.getBestCmap()
    diamond = cmap[0x25C6]
    question = cmap[ord("?")]
    advance = font["hmtx"][diamond][0]
    rec = _outline(gs, diamond)
    dx0, dy0, dx1, dy1 = _bounds(gs, rec)
    cx, cy = (dx0 + dx1) / 2, (dy0 + dy1) / 2
    hw, hh = (dx1 - dx0) / 2, (dy1 - dy0) / 2

    q = RecordingPen()
    gs[question].draw(q)
    qx0, qy0, qx1, qy1 = _bounds(gs, q)
    qcx, qcy = (qx0 + qx1) / 2, (qy0 + qy1) / 2
    points = [pt for _, args in q.value for pt in args]

    def fits(s):
        # every point (and so every curve) of the mark well inside the diamond
        return all(abs((x - qcx) * s) / hw + abs((y - qcy) * s) / hh <= 0.8 for x, y in points)

    lo, hi = 0.1, 3.0
    for _ in range(40):
        mid = (lo + hi) / 2
        lo, hi = (mid, hi) if fits(mid) else (lo, mid)
    t = Transform().translate(cx, cy).scale(lo).translate(-qcx, -qcy)
    # Drawn the other way round, the mark's contours become holes in the diamond.
    _outline(gs, question, tuple(t), reverse=True).replay(rec)
    return rec, advance


SYNTHESIZED = {
    0x25B4: lambda font: _small_triangle(font, 0x25B2),
    0x25BE: lambda font: _small_triangle(font, 0x25BC),
    0xFFFD: _replacement_character,
}


def _add_glyph(font, name, codepoint, rec, advance, fd_index):
    cff = font["CFF "].cff
    top = cff.topDictIndex[0]
    private = top.FDArray[fd_index].Private
    gs = font.getGlyphSet()
    bounds = _bounds(gs, rec)
    pen = T2CharStringPen(advance - private.nominalWidthX, gs)
    rec.replay(pen)
    charstring = pen.getCharString(private=private, globalSubrs=cff.GlobalSubrs)

    strings = top.CharStrings
    index = strings.charStringsIndex
    index.items.append(charstring)
    strings.charStrings[name] = len(index.items) - 1
    top.FDSelect.gidArray.append(fd_index)
    order = list(font.getGlyphOrder()) + [name]  # (the charset may be this very list)
    top.charset = order
    font.setGlyphOrder(order)

    font["hmtx"][name] = (advance, bounds[0])
    if "vmtx" in font:
        origin = font["VORG"].defaultVertOriginY if "VORG" in font else font["head"].unitsPerEm
        font["vmtx"][name] = (font["head"].unitsPerEm, round(origin - bounds[3]))
    for table in font["cmap"].tables:
        if table.isUnicode() and table.format != 14:
            table.cmap[codepoint] = name


# --- cutting ------------------------------------------------------------------

VERTICAL_FEATURES = {"vert", "vrt2", "vkrn", "vpal", "valt", "vhal", "vchw", "vkna"}


def keep_default_language_systems(font):
    """Drops the per-language systems (JAN, KOR, ZHH, ZHS, ZHT) of every script.

    A shaper given no language uses each script's default system, which is
    left as it is; the languages' 'locl' forms (about two hundred glyphs of
    Japanese, Korean and traditional shapes) then go with the cut.
    """
    for tag in ("GSUB", "GPOS"):
        if tag in font:
            for record in font[tag].table.ScriptList.ScriptRecord:
                record.Script.LangSysRecord = []
                record.Script.LangSysCount = 0


def face_index(collection, family):
    for i, face in enumerate(TTCollection(collection, lazy=True).fonts):
        if face["name"].getDebugName(1) == family:
            return i
    raise SystemExit(f"make_fonts: no face named {family!r} in {collection}")


def make_font(out_name, collection, family, chars):
    index = face_index(collection, family)
    options = subset.Options()
    options.font_number = index
    options.name_IDs = ["*"]          # keep the copyright, trademark and licence names
    options.notdef_outline = True     # a visible box for anything unexpected
    options.recalc_timestamp = False
    options.layout_features = [f for f in options.layout_features if f not in VERTICAL_FEATURES]

    source = subset.load_font(collection, options, lazy=False)
    created, modified = source["head"].created, source["head"].modified
    cmap = source.getBestCmap()
    codepoints = sorted(ord(ch) for ch in chars)
    missing = [cp for cp in codepoints if cp not in cmap and cp not in SYNTHESIZED]
    if missing:
        raise SystemExit(f"make_fonts: {family} has no glyph for "
                         + " ".join(f"U+{cp:04X}" for cp in missing))

    # Draw the lacking glyphs from the whole face before it is cut.
    drawn = {}
    for cp in codepoints:
        if cp not in cmap:
            drawn[cp] = SYNTHESIZED[cp](source)
    # They take the font dictionary (hint settings) of the face's geometric shapes.
    top = source["CFF "].cff.topDictIndex[0]
    shapes_fd = top.FDArray[top.FDSelect[source.getGlyphOrder().index(cmap[0x25C6])]].FontName

    keep_default_language_systems(source)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=[cp for cp in codepoints if cp in cmap])
    subsetter.subset(source)

    # Round-trip so the cut font's tables are fully loaded and plain to extend.
    buf = io.BytesIO()
    source.save(buf)
    buf.seek(0)
    font = TTFont(buf, recalcTimestamp=False, recalcBBoxes=False, lazy=False)
    font.getGlyphOrder()
    strings = font["CFF "].cff.topDictIndex[0].CharStrings
    for i in range(len(strings.charStringsIndex)):
        strings.charStringsIndex[i]  # load every charstring before adding
    top = font["CFF "].cff.topDictIndex[0]
    fd_names = [fd.FontName for fd in top.FDArray]  # the cut renumbers them
    fd_index = fd_names.index(shapes_fd) if shapes_fd in fd_names else top.FDSelect[0]
    for n, cp in enumerate(sorted(drawn)):
        rec, advance = drawn[cp]
        _add_glyph(font, f"cid{FIRST_NEW_CID + n:05d}", cp, rec, advance, fd_index)
    if "OS/2" in font:
        font["OS/2"].updateFirstAndLastCharIndex(font)

    font["head"].created = created
    font["head"].modified = modified
    path = os.path.join(OUT_DIR, out_name)
    font.save(path)
    print(f"{os.path.relpath(path, ROOT)}: {family} (face {index}), "
          f"{len(font.getGlyphOrder())} glyphs, {os.path.getsize(path)} bytes")


def main():
    chars = collect_characters()
    os.makedirs(OUT_DIR, exist_ok=True)
    for out_name, collection, family in FONTS:
        make_font(out_name, collection, family, chars)


if __name__ == "__main__":
    main()
