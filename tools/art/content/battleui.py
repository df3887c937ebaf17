"""The battle's HUD and the result screens: the hit-point panel, the boss panel, the super-mode bar, the
pause, bomb and shield buttons with their count plates, and the titles of the win and lose screens. One
sheet, res/cui/newui/battleui.plist, which the HUD's and the result screens' layouts load themselves; the
bars and dialog frames come from tongyong.
"""
import math

from PIL import Image, ImageDraw

from artkit import canvas as c
from artkit.sheet import write_sheet


def hp_panel():
    # 330 x 70: a dark plate with a red cross on the left, a slot for the bars and a row for the count.
    img = c.panel(330, 70, (10, 18, 40), c.darker(c.CYAN, 0.2), radius=16, border_w=3, gloss=False)

    def cross(d, s):
        d.ellipse([8 * s, 11 * s, 56 * s, 59 * s], fill=c.rgba(c.RED), outline=c.rgba(c.WHITE), width=3 * s)
        d.rectangle([27 * s, 20 * s, 37 * s, 50 * s], fill=c.rgba(c.WHITE))
        d.rectangle([17 * s, 30 * s, 47 * s, 40 * s], fill=c.rgba(c.WHITE))

    def slot(d, s):
        d.rounded_rectangle([64 * s, 10 * s, 318 * s, 34 * s], radius=8 * s, fill=c.rgba((0, 0, 0), 200))
    img = Image.alpha_composite(img, c.smooth(330, 70, slot))
    return Image.alpha_composite(img, c.smooth(330, 70, cross))


def round_button(size, fill, icon, pressed):
    col = c.darker(fill, 0.25) if pressed else fill
    img = c.panel(size, size, col, c.WHITE, radius=size // 2, border_w=max(3, size // 24))
    return Image.alpha_composite(img, c.smooth(size, size, icon))


def pause_icon(d, s):
    for x in (22, 38):
        d.rounded_rectangle([x * s, 18 * s, (x + 8) * s, 50 * s], radius=2 * s, fill=c.rgba(c.WHITE))


def bomb_icon(d, s):
    d.ellipse([26 * s, 32 * s, 80 * s, 86 * s], fill=c.rgba(c.DARK), outline=c.rgba(c.LEMON), width=3 * s)
    d.rectangle([46 * s, 24 * s, 60 * s, 36 * s], fill=c.rgba(c.STEEL))
    d.line([(53 * s, 24 * s), (62 * s, 12 * s)], fill=c.rgba(c.LEMON), width=3 * s)
    d.ellipse([58 * s, 6 * s, 70 * s, 18 * s], fill=c.rgba(c.ORANGE))
    d.ellipse([36 * s, 42 * s, 48 * s, 54 * s], fill=c.rgba(c.WHITE, 150))


def shield_icon(d, s):
    pts = [(53, 14), (82, 26), (78, 60), (53, 88), (28, 60), (24, 26)]
    d.polygon(c.scaled(pts, s), fill=c.rgba(c.CYAN), outline=c.rgba(c.WHITE))
    inner = [(53, 26), (71, 34), (68, 58), (53, 76), (38, 58), (35, 34)]
    d.polygon(c.scaled(inner, s), fill=c.rgba(c.darker(c.BLUE, 0.2)))


def count_plate():
    return c.panel(56, 30, (10, 18, 40), c.GOLD, radius=15, border_w=2, gloss=False)


def boss_frame():
    # 440 x 50: a long frame with a horned mark on the left, the bars sit in its slot.
    img = c.panel(440, 50, (30, 8, 16), c.RED, radius=12, border_w=3, gloss=False)

    def slot(d, s):
        d.rounded_rectangle([52 * s, 12 * s, 430 * s, 38 * s], radius=6 * s, fill=c.rgba((0, 0, 0), 220))

    def mark(d, s):
        d.ellipse([10 * s, 9 * s, 42 * s, 41 * s], fill=c.rgba(c.darker(c.RED, 0.2)), outline=c.rgba(c.LEMON),
                  width=2 * s)
        d.polygon(c.scaled([(14, 12), (20, 2), (22, 16)], s), fill=c.rgba(c.LEMON))
        d.polygon(c.scaled([(38, 12), (32, 2), (30, 16)], s), fill=c.rgba(c.LEMON))
        d.ellipse([18 * s, 20 * s, 24 * s, 26 * s], fill=c.rgba(c.LEMON))
        d.ellipse([28 * s, 20 * s, 34 * s, 26 * s], fill=c.rgba(c.LEMON))
    img = Image.alpha_composite(img, c.smooth(440, 50, slot))
    return Image.alpha_composite(img, c.smooth(440, 50, mark))


def bar(w, h, top, bottom):
    img = c.vertical_gradient(w, h, top, bottom).convert("RGBA")
    mask = c.smooth(w, h, lambda d, s: d.rounded_rectangle([0, 0, w * s - 1, h * s - 1], radius=h * s // 2,
                                                           fill=(255, 255, 255, 255)))
    img.putalpha(mask.getchannel("A"))
    return img


def name_plate():
    return c.panel(260, 36, (30, 8, 16), c.darker(c.RED, 0.1), radius=10, border_w=2, gloss=False)


def power_frame():
    # 300 x 34: the caption on the left, the bar's body (220 x 18) on the right at x 70..290.
    img = c.panel(300, 34, (40, 20, 4), c.GOLD, radius=17, border_w=3, gloss=False)
    caption = c.text_picture("暴走", 18, c.LEMON, stroke=2, stroke_color=c.darker(c.ORANGE, 0.5), pad=2)
    img.alpha_composite(caption, (36 - caption.width // 2, 17 - caption.height // 2))
    return img


def power_body():
    return c.smooth(220, 18, lambda d, s: d.rounded_rectangle([0, 0, 220 * s - 1, 18 * s - 1], radius=9 * s,
                                                              fill=c.rgba((0, 0, 0), 220)))


def title(text, color, wing_color):
    # 460 x 130: the caption over a pair of swept wings.
    img = Image.new("RGBA", (460, 130), (0, 0, 0, 0))

    def wings(d, s):
        for side in (-1, 1):
            for k in range(3):
                x0 = 230 + side * (120 + k * 26)
                pts = [(x0, 40 + k * 12), (x0 + side * 90, 30 + k * 18), (x0 + side * 40, 84 + k * 6)]
                d.polygon(c.scaled(pts, s), fill=c.rgba(c.mix(wing_color, c.WHITE, 0.15 * k), 230))
    img = Image.alpha_composite(img, c.smooth(460, 130, wings))
    caption = c.text_picture(text, 78, color, stroke=5, stroke_color=c.darker(color, 0.65))
    return c.paste_center(img, caption)


def result_panel():
    return c.panel(560, 560, (12, 22, 48), c.darker(c.CYAN, 0.15), radius=26, border_w=4)


def build():
    frames = {
        "hud_hp_panel.png": hp_panel(),
        "hud_pause.png": round_button(68, c.mix(c.BLUE, c.NAVY, 0.2), pause_icon, False),
        "hud_pause_press.png": round_button(68, c.mix(c.BLUE, c.NAVY, 0.2), pause_icon, True),
        "hud_bomb.png": round_button(106, c.ORANGE, bomb_icon, False),
        "hud_bomb_press.png": round_button(106, c.ORANGE, bomb_icon, True),
        "hud_shield.png": round_button(106, c.BLUE, shield_icon, False),
        "hud_shield_press.png": round_button(106, c.BLUE, shield_icon, True),
        "hud_count.png": count_plate(),
        "hud_boss_frame.png": boss_frame(),
        "hud_boss_bar1.png": bar(378, 26, c.lighter(c.RED, 0.3), c.darker(c.RED, 0.3)),
        "hud_boss_bar2.png": bar(378, 26, c.lighter((190, 40, 210), 0.3), (110, 10, 130)),
        "hud_boss_bar_back.png": bar(378, 26, (90, 30, 30), (50, 10, 10)),
        "hud_boss_name.png": name_plate(),
        "hud_power_frame.png": power_frame(),
        "hud_power_body.png": power_body(),
        "hud_power_fill.png": bar(220, 18, c.LEMON, c.ORANGE),
        "result_win_title.png": title("胜 利", c.GOLD, c.CYAN),
        "result_lose_title.png": title("失 败", c.STEEL, c.darker(c.RED, 0.2)),
        "result_panel.png": result_panel(),
    }
    write_sheet(frames, "res/cui/newui/battleui.plist")
