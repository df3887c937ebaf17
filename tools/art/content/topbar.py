"""The hub's top bar: its strip, the stamina refill button, the star-diamond counter and the three entry
buttons (tasks, shop, depot). One sheet, res/cui/newui/topbar.plist, which the bar's layout loads itself.
"""
from PIL import Image, ImageDraw

from artkit import canvas as c
from artkit.sheet import write_sheet


def strip():
    # 640 x 104: a dark band with a bright lower edge, the width of the design screen.
    img = c.vertical_gradient(640, 104, c.mix(c.NAVY, c.BLUE, 0.25), c.NAVY).convert("RGBA")
    d = ImageDraw.Draw(img)
    d.rectangle([0, 98, 639, 103], fill=c.rgba(c.CYAN, 200))
    d.rectangle([0, 96, 639, 97], fill=c.rgba(c.darker(c.CYAN, 0.4), 200))
    return img


def plus_button(pressed):
    fill = c.darker(c.ORANGE, 0.2) if pressed else c.ORANGE
    img = c.panel(52, 52, fill, c.WHITE, radius=26, border_w=3)

    def paint(d, s):
        w = 7 * s
        d.rectangle([26 * s - w / 2, 13 * s, 26 * s + w / 2, 39 * s], fill=c.rgba(c.WHITE))
        d.rectangle([13 * s, 26 * s - w / 2, 39 * s, 26 * s + w / 2], fill=c.rgba(c.WHITE))
    return Image.alpha_composite(img, c.smooth(52, 52, paint))


def counter():
    return c.panel(220, 50, (8, 14, 30), c.darker(c.GOLD, 0.2), radius=25, border_w=3, gloss=False)


def entry_button(caption, col, icon, pressed):
    fill = c.darker(col, 0.25) if pressed else col
    img = c.panel(88, 88, fill, c.WHITE, radius=22, border_w=3)
    img = Image.alpha_composite(img, c.smooth(88, 88, lambda d, s: icon(d, s)))
    c.draw_text_center(img, caption, 20, c.WHITE, stroke=2, stroke_color=c.darker(col, 0.6), dy=28)
    return img


def scroll_icon(d, s):
    d.rounded_rectangle([28 * s, 10 * s, 60 * s, 48 * s], radius=5 * s, fill=c.rgba(c.LEMON),
                        outline=c.rgba(c.darker(c.GOLD, 0.4)), width=2 * s)
    for y in (19, 28, 37):
        d.line([(34 * s, y * s), (54 * s, y * s)], fill=c.rgba(c.darker(c.GOLD, 0.5)), width=3 * s)


def bag_icon(d, s):
    d.rounded_rectangle([26 * s, 22 * s, 62 * s, 50 * s], radius=8 * s, fill=c.rgba(c.PINK),
                        outline=c.rgba(c.WHITE), width=2 * s)
    d.arc([33 * s, 10 * s, 55 * s, 34 * s], 180, 360, fill=c.rgba(c.WHITE), width=4 * s)


def crate_icon(d, s):
    d.rectangle([27 * s, 11 * s, 61 * s, 47 * s], fill=c.rgba(c.mix(c.ORANGE, c.DARK, 0.35)),
                outline=c.rgba(c.LEMON), width=3 * s)
    d.line([(27 * s, 11 * s), (61 * s, 47 * s)], fill=c.rgba(c.LEMON), width=3 * s)
    d.line([(61 * s, 11 * s), (27 * s, 47 * s)], fill=c.rgba(c.LEMON), width=3 * s)


def build():
    frames = {
        "topbar_strip.png": strip(),
        "topbar_plus.png": plus_button(False),
        "topbar_plus_press.png": plus_button(True),
        "topbar_counter.png": counter(),
    }
    for name, caption, col, icon in (("task", "任务", c.BLUE, scroll_icon), ("shop", "商店", c.mix(c.RED, c.PINK, 0.3), bag_icon),
                                     ("depot", "仓库", c.mix(c.QUALITY[0], c.DARK, 0.2), crate_icon)):
        frames["topbar_%s.png" % name] = entry_button(caption, col, icon, False)
        frames["topbar_%s_press.png" % name] = entry_button(caption, col, icon, True)
    write_sheet(frames, "res/cui/newui/topbar.plist")
