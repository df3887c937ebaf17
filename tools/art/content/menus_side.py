"""The tasks overlay, the shop and the treasure hunt: the task rows' back and their two family tags, the
overlays' title plates and the treasure hunt's draw button and stage. One sheet,
res/cui/newui/menus_side.plist, which the three layouts load themselves.
"""
from PIL import Image, ImageDraw

from artkit import canvas as c
from artkit.sheet import write_sheet


def task_row():
    # A dark plate for one task, 9-sliced by its layout.
    return c.panel(120, 100, (14, 26, 52), c.mix(c.BLUE, c.CYAN, 0.4), radius=16, border_w=3, gloss=False)


def tag(caption, col):
    img = c.panel(64, 64, col, c.WHITE, radius=14, border_w=3)
    c.draw_text_center(img, caption[0], 26, c.WHITE, stroke=2, stroke_color=c.darker(col, 0.6), dy=-12)
    c.draw_text_center(img, caption[1], 26, c.WHITE, stroke=2, stroke_color=c.darker(col, 0.6), dy=13)
    return img


def title_plate(caption):
    img = c.panel(260, 64, c.mix(c.NAVY, c.BLUE, 0.5), c.GOLD, radius=30, border_w=4)
    c.draw_text_center(img, caption, 32, c.LEMON, stroke=3, stroke_color=c.DARK)
    return img


def draw_button(pressed):
    # The round "explore" button between the treasure hunt's doors.
    fill = c.darker(c.ORANGE, 0.25) if pressed else c.ORANGE
    size = 170

    def paint(d, s):
        d.ellipse([4 * s, 4 * s, (size - 4) * s, (size - 4) * s], fill=c.rgba(c.darker(fill, 0.45)))
        d.ellipse([12 * s, 8 * s, (size - 12) * s, (size - 16) * s], fill=c.rgba(fill),
                  outline=c.rgba(c.LEMON), width=5 * s)
    base = c.smooth(size, size, paint)
    base = Image.alpha_composite(c.glow(base, 4, 0.6), base)
    c.draw_text_center(base, "探索", 44, c.WHITE, stroke=3, stroke_color=c.darker(fill, 0.6), dy=-4)
    return base


def stage():
    # The frame the doors close in: a deep space window with a steel rim, nearly black, so that the prize's
    # name reads in every tier's colour (the dark blue and purple ones too).
    w, h = 560, 460
    img = c.vertical_gradient(w, h, (6, 8, 16), (14, 16, 30)).convert("RGBA")
    d = ImageDraw.Draw(img)
    for k in range(40):
        x, y = (k * 137) % w, (k * 89) % h
        r = 1 + k % 3
        d.ellipse([x - r, y - r, x + r, y + r], fill=c.rgba(c.WHITE, 120 + (k * 23) % 120))
    rim = c.panel(w, h, (0, 0, 0), c.STEEL, radius=24, border_w=10, gloss=False)
    hole = Image.new("L", (w, h), 0)
    ImageDraw.Draw(hole).rounded_rectangle([10, 10, w - 11, h - 11], radius=16, fill=255)
    rim.putalpha(Image.eval(hole, lambda v: 255 - v))
    return Image.alpha_composite(img, rim)


def build():
    frames = {
        "task_row_bg.png": task_row(),
        "task_tag_daily.png": tag("每日", c.mix(c.ORANGE, c.RED, 0.3)),
        "task_tag_chain.png": tag("成就", c.mix(c.BLUE, c.CYAN, 0.2)),
        "task_title.png": title_plate("任务"),
        "shop_title.png": title_plate("商店"),
        "lottery_btn_draw.png": draw_button(False),
        "lottery_btn_draw_press.png": draw_button(True),
        "lottery_stage.png": stage(),
    }
    write_sheet(frames, "res/cui/newui/menus_side.plist")
