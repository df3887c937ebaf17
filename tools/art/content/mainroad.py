"""The main road's own frames: the main menu's power plate and the two badges that bob on its hangar and
treasure-hunt buttons. One sheet, res/cui/newui/mainroad.plist, which the menu's layout loads itself.
"""
from PIL import Image

from artkit import canvas as c
from artkit.sheet import write_sheet


def power_frame():
    # 320 x 60: the caption on the left third, room for the number on the right.
    img = c.panel(320, 60, c.NAVY, c.GOLD, radius=30, border_w=3)
    caption = c.text_picture("战斗力", 26, c.GOLD, stroke=2, stroke_color=c.darker(c.NAVY, 0.5))
    img.alpha_composite(caption, (22, (60 - caption.height) // 2))
    return img


def badge(col, mark):
    img = c.glow(c.panel(44, 44, col, c.WHITE, radius=22, border_w=3), 3)
    return c.draw_text_center(img, mark, 26, c.WHITE, stroke=2, stroke_color=c.darker(col, 0.5))


def build():
    write_sheet({
        "menu_power_frame.png": power_frame(),
        "menu_badge_hangar.png": badge(c.ORANGE, "↑"),
        "menu_badge_lottery.png": badge(c.RED, "!"),
    }, "res/cui/newui/mainroad.plist")
