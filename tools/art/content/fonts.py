"""Bitmap fonts. The CJK fonts carry ASCII, the characters of tools/art/charset.txt and every CJK
character found in the game's sources and designers' tables, so a regeneration after a text change picks
up its new characters; the list font also carries the 3755 common characters of GB 2312 level 1, since
it shows the catalogue's names and card texts."""
import os

from artkit import canvas as c
from artkit.bmfont import write_font
from artkit.output import ROOT

HERE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ASCII = "".join(chr(i) for i in range(32, 127))
DIGITS = "0123456789/%.:+-x "


def is_cjk(ch):
    return "\u2e80" <= ch <= "\u9fff" or "\u3000" <= ch <= "\u303f" or "\uff00" <= ch <= "\uffef" or ch in "“”‘’…—·"


def text_chars():
    chars = set()
    with open(os.path.join(HERE, "charset.txt"), encoding="utf-8") as f:
        for line in f:
            if not line.startswith("#"):
                chars.update(ch for ch in line if is_cjk(ch))
    for folder in ("src", os.path.join("tools", "tables", "data2")):
        for base, dirs, files in os.walk(os.path.join(ROOT, folder)):
            dirs.sort()
            for name in sorted(files):
                if name.endswith((".h", ".cpp", ".csv", ".txt", ".json")):
                    with open(os.path.join(base, name), encoding="utf-8", errors="ignore") as f:
                        chars.update(ch for ch in f.read() if is_cjk(ch))
    return "".join(sorted(chars))


def gb2312_level1():
    out = []
    for row in range(0xB0, 0xD8):
        for col in range(0xA1, 0xFF):
            try:
                out.append(bytes([row, col]).decode("gb2312"))
            except UnicodeDecodeError:
                pass
    return "".join(out)


def build():
    texts = ASCII + text_chars()
    write_font("res/guide/guidefont.fnt", texts, 20, c.WHITE, stroke=1, stroke_color=c.NAVY)
    write_font("res/cui/newui/font1.fnt", DIGITS, 30, c.GOLD, stroke=2, stroke_color=c.darker(c.ORANGE, 0.5))
    write_font("res/cui/newui/font2.fnt", texts, 28, c.WHITE, stroke=2, stroke_color=c.darker(c.BLUE, 0.4))
    write_font("res/fonts/shishang.fnt", texts + gb2312_level1(), 22, c.WHITE, stroke=1, stroke_color=c.DARK,
               page_width=2048)
    write_font("res/fonts/ss.fnt", texts, 24, c.GOLD, stroke=1, stroke_color=c.DARK)
    write_font("res/fonts/num_white.fnt", ASCII, 28, c.WHITE, stroke=2, stroke_color=c.NAVY, page_width=512)
    write_font("res/fonts/num_gold.fnt", ASCII, 32, c.GOLD, stroke=2, stroke_color=c.darker(c.ORANGE, 0.5),
               page_width=512)
