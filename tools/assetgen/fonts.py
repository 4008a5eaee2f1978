"""Fonts: each font name the game asks for is a free font from the Debian font packages, cut down to the
Latin letters and punctuation every text of the game is written in. The glyphs kept are the source's own,
with their hinting, kerning and layout rules, so a text draws exactly as with the whole font; the rest
(Greek, Cyrillic, symbols...) is most of each file and was never shown."""
import logging

from fontTools import subset

# Basic Latin and Latin-1, Latin Extended-A and -B, the phonetic and spacing modifier letters and the
# combining accents (without them, some lines of plain letters drew a pixel apart in DejaVu), general
# punctuation, and the euro sign.
KEPT = [*range(0x20, 0x7f), *range(0xa0, 0x370), *range(0x2010, 0x205f), 0x20ac]
# It names each table it leaves out (a font editor's time stamps); the build has no use for that.
logging.getLogger("fontTools.subset").setLevel(logging.ERROR)


def options():
    chosen = subset.Options()
    chosen.layout_features = ["*"]
    chosen.name_IDs = ["*"]
    chosen.name_languages = ["*"]
    chosen.name_legacy = True
    # SDL_ttf kerns with the old 'kern' table where a font has one.
    chosen.legacy_kern = True
    # A letter no font has still draws as the source's box, not as nothing.
    chosen.notdef_outline = True
    chosen.glyph_names = True
    return chosen


def build(item, out):
    chosen = options()
    font = subset.load_font(item["source"], chosen)
    cutter = subset.Subsetter(chosen)
    cutter.populate(unicodes=KEPT)
    cutter.subset(font)
    subset.save_font(font, f"{out}/{item['file']}", chosen)
