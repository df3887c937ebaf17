"""Menu art: the nine sheets the splash and the hub preload, the world map's sheets, the effect sheets of
strengthening and the treasure hunt, the showcase titles and the toast picture.

Frames a screen names in code keep that name; the rest form a small kit (buttons, panels, bars, icons)
for the layouts, listed in res/README-art.md.
"""
import math

from PIL import Image, ImageDraw

from artkit import canvas as c
from artkit.output import save_png
from artkit.sheet import write_sheet


def ripple(i):
    t = (i - 1) / 6
    return c.ring(84, c.lighter(c.CYAN, 0.4), 0.05 + 0.04 * (1 - t), alpha=int(255 * (1 - t * 0.85)))


def touch_effect():
    write_sheet({"TE_000%d.png" % i: c.paste_center(Image.new("RGBA", (96, 96)), scale_ripple(i)) for i in range(1, 8)},
                "res/animation/TouchEffect.plist")


def scale_ripple(i):
    size = 30 + i * 9
    return c.scale_to(ripple(i), size, size)


def tips_sheet():
    frames = {
        "gift_light.png": c.sparkle(200, c.GOLD),
        "diamond_star.png": c.sparkle(12, c.WHITE),
        "hongsequan.png": c.ring(120, c.WHITE, 0.08),
        "tip_panel.png": c.panel(160, 160, c.NAVY, c.CYAN, radius=20, border_w=5),
        "tip_title.png": c.panel(300, 56, c.BLUE, c.GOLD, radius=16, border_w=3),
    }
    write_sheet(frames, "res/cui/newui/qitatishi.plist")


def checkbox(on):
    img = c.panel(48, 48, (30, 40, 70), c.STEEL, radius=8, border_w=3, gloss=False)
    if on:
        tick = c.smooth(48, 48, lambda d, s: d.line([(10 * s, 25 * s), (20 * s, 36 * s), (39 * s, 12 * s)],
                                                    fill=c.rgba(c.QUALITY[0]), width=6 * s))
        img = Image.alpha_composite(img, tick)
    return img


def bar(w, h, col):
    return c.panel(w, h, col, c.darker(col, 0.35), radius=h // 2, border_w=2)


def sound_icon(on):
    col = c.BLUE if on else c.RED

    def paint(d, s):
        W = 64 * s
        d.ellipse([2 * s, 2 * s, W - 2 * s, W - 2 * s], fill=c.rgba(col), outline=c.rgba(c.WHITE), width=3 * s)
        d.polygon([(18 * s, 26 * s), (26 * s, 26 * s), (36 * s, 16 * s), (36 * s, 48 * s), (26 * s, 38 * s),
                   (18 * s, 38 * s)], fill=c.rgba(c.WHITE))
        if on:
            d.arc([30 * s, 18 * s, 50 * s, 46 * s], -50, 50, fill=c.rgba(c.WHITE), width=3 * s)
        else:
            d.line([(40 * s, 24 * s), (52 * s, 40 * s)], fill=c.rgba(c.WHITE), width=4 * s)
            d.line([(52 * s, 24 * s), (40 * s, 40 * s)], fill=c.rgba(c.WHITE), width=4 * s)
    return c.smooth(64, 64, paint)


def close_button():
    img = c.panel(56, 56, c.RED, c.WHITE, radius=28, border_w=3)
    x = c.smooth(56, 56, lambda d, s: (d.line([(18 * s, 18 * s), (38 * s, 38 * s)], fill=c.rgba(c.WHITE), width=6 * s),
                                       d.line([(38 * s, 18 * s), (18 * s, 38 * s)], fill=c.rgba(c.WHITE), width=6 * s)))
    return Image.alpha_composite(img, x)


def arrow(w, h, col, left):
    def paint(d, s):
        pts = [(w * s, 0), (0, h * s / 2), (w * s, h * s)] if left else [(0, 0), (w * s, h * s / 2), (0, h * s)]
        d.polygon(pts, fill=c.rgba(col), outline=c.rgba(c.WHITE), width=3 * s)
    return c.glow(c.smooth(w, h, paint), 2)


def icon_energy():
    return c.glow(c.smooth(40, 40, lambda d, s: d.polygon(
        [(24 * s, 2 * s), (8 * s, 22 * s), (19 * s, 22 * s), (14 * s, 38 * s), (32 * s, 16 * s), (21 * s, 16 * s)],
        fill=c.rgba(c.GOLD), outline=c.rgba(c.ORANGE), width=2 * s)), 2)


def diamond_icon(size):
    def paint(d, s):
        W = size * s
        pts = [(W * 0.1, W * 0.36), (W * 0.3, W * 0.12), (W * 0.7, W * 0.12), (W * 0.9, W * 0.36), (W * 0.5, W * 0.9)]
        d.polygon(pts, fill=c.rgba(c.CYAN), outline=c.rgba(c.BLUE), width=2 * s)
        d.polygon([(W * 0.3, W * 0.12), (W * 0.7, W * 0.12), (W * 0.6, W * 0.36), (W * 0.4, W * 0.36)],
                  fill=c.rgba(c.lighter(c.CYAN, 0.6)))
    return c.glow(c.smooth(size, size, paint), max(1, size // 20))


CAPTIONED_BUTTONS = {
    # name: (caption, colour)
    "btn_ok.png": ("确定", c.BLUE),
    "btn_cancel.png": ("取消", (110, 110, 125)),
    "btn_buy.png": ("购买", c.ORANGE),
    "btn_back.png": ("返回", (110, 110, 125)),
    "btn_start.png": ("开始战斗", c.ORANGE),
    "btn_continue.png": ("继续游戏", c.BLUE),
    "btn_home.png": ("返回主页", (110, 110, 125)),
    "btn_strengthen.png": ("强化", c.BLUE),
    "btn_advance.png": ("进阶", c.ORANGE),
    "btn_onekey_strengthen.png": ("一键强化", c.ORANGE),
    "btn_onekey_advance.png": ("一键进阶", c.ORANGE),
    "btn_equip.png": ("装备", c.BLUE),
    "btn_sell.png": ("出售", c.ORANGE),
    "btn_claim.png": ("领取", c.ORANGE),
    "btn_map.png": ("世界地图", c.BLUE),
    "btn_hangar.png": ("改造", c.BLUE),
    "btn_revive.png": ("复活", c.ORANGE),
}


def common_sheet():
    frames = {
        "btn_blue.png": c.button(200, 72, c.BLUE, c.lighter(c.BLUE, 0.5)),
        "btn_blue_press.png": c.button(200, 72, c.darker(c.BLUE, 0.25), c.lighter(c.BLUE, 0.3)),
        "btn_orange.png": c.button(200, 72, c.ORANGE, c.GOLD),
        "btn_orange_press.png": c.button(200, 72, c.darker(c.ORANGE, 0.25), c.GOLD),
        "btn_gray.png": c.button(200, 72, (110, 110, 125), (170, 170, 180)),
        "btn_close.png": close_button(),
        "zhonganniulan.png": c.button(150, 60, c.BLUE, c.lighter(c.BLUE, 0.5)),
        "zhonganniucheng.png": c.button(150, 60, c.ORANGE, c.GOLD),
        "panel_dialog.png": c.panel(120, 120, c.NAVY, c.BLUE, radius=24, border_w=6),
        "panel_inner.png": c.panel(80, 80, (24, 40, 76), (50, 80, 130), radius=12, border_w=3, gloss=False),
        "panel_title.png": c.panel(320, 60, c.BLUE, c.GOLD, radius=20, border_w=3),
        "wupinxinxitongyong.png": c.panel(120, 120, (22, 38, 72), c.BLUE, radius=20, border_w=4, gloss=False),
        # clear all round: placed at the row's left edge, the frame shows inside the row's border
        "wupingkuanglv.png": c.paste_center(Image.new("RGBA", (150, 150)),
                                            c.panel(120, 120, (20, 50, 30), c.QUALITY[0], radius=14, border_w=4,
                                                    gloss=False)),
        "xiaoxingxing.png": c.star(28, c.GOLD),
        "star_big.png": c.star(84, c.GOLD),
        "star_empty.png": c.star(84, (80, 80, 95), outline=(40, 40, 50)),
        "zuanshi.png": diamond_icon(72),
        "icon_diamond.png": diamond_icon(40),
        "icon_energy.png": icon_energy(),
        "progress_bg.png": c.panel(300, 26, (20, 24, 40), (70, 80, 110), radius=13, border_w=3, gloss=False),
        "progress_green.png": bar(300, 26, c.QUALITY[0]),
        "progress_yellow.png": bar(300, 26, c.GOLD),
        "progress_red.png": bar(300, 26, c.RED),
        "progress_blue.png": bar(300, 26, c.BLUE),
        "badge_red.png": c.panel(30, 30, c.RED, c.WHITE, radius=15, border_w=2, gloss=False),
        "shengyintubiaolan.png": sound_icon(True),
        "shengyintubiaohong.png": sound_icon(False),
        "xuanzhondi.png": checkbox(False),
        "xuanzhon.png": checkbox(True),
        "xuanzekuang1.png": c.ring(100, c.GOLD, 0.06),
        "clbz.png": c.draw_text_center(c.panel(84, 30, c.RED, c.GOLD, radius=8, border_w=2, gloss=False),
                                       "材料", 18, c.WHITE),
        "arrow_left.png": arrow(44, 64, c.BLUE, True),
        "arrow_right.png": arrow(44, 64, c.BLUE, False),
        "icon_lock.png": lock(40, 48),
        "divider.png": c.panel(400, 6, c.BLUE, c.BLUE, radius=3, border_w=1, gloss=False),
    }
    for name, (caption, col) in CAPTIONED_BUTTONS.items():
        frames[name] = c.button(200, 72, col, c.lighter(col, 0.5), caption=caption, caption_size=30)
    write_sheet(frames, "res/cui/newui/tongyong.plist")


def lock(w, h):
    def paint(d, s):
        d.arc([w * s * 0.2, 0, w * s * 0.8, h * s * 0.6], 180, 360, fill=c.rgba(c.STEEL), width=int(w * s * 0.12))
        d.line([(w * s * 0.26, h * s * 0.3), (w * s * 0.26, h * s * 0.45)], fill=c.rgba(c.STEEL), width=int(w * s * 0.12))
        d.line([(w * s * 0.74, h * s * 0.3), (w * s * 0.74, h * s * 0.45)], fill=c.rgba(c.STEEL), width=int(w * s * 0.12))
        d.rounded_rectangle([0, h * s * 0.42, w * s, h * s], radius=w * s * 0.12, fill=c.rgba(c.GOLD),
                            outline=c.rgba(c.ORANGE), width=2 * s)
        d.ellipse([w * s * 0.42, h * s * 0.6, w * s * 0.58, h * s * 0.76], fill=c.rgba(c.DARK))
    return c.smooth(w, h, paint)


def level_node(size, col, lit):
    fill = c.darker(col, 0.35) if lit else (60, 66, 80)
    border = col if lit else (120, 126, 140)

    def paint(d, s):
        W = size * s
        d.ellipse([2 * s, 2 * s, W - 2 * s, W - 2 * s], fill=c.rgba(fill), outline=c.rgba(border), width=5 * s)
        d.ellipse([W * 0.2, W * 0.12, W * 0.8, W * 0.46], fill=c.rgba(c.WHITE, 50))
    img = c.smooth(size, size, paint)
    return c.glow(img, 4) if lit else img


def skull(size):
    def paint(d, s):
        W = size * s
        d.ellipse([W * 0.12, W * 0.05, W * 0.88, W * 0.75], fill=c.rgba(c.WHITE), outline=c.rgba(c.DARK), width=2 * s)
        d.rectangle([W * 0.3, W * 0.6, W * 0.7, W * 0.92], fill=c.rgba(c.WHITE), outline=c.rgba(c.DARK), width=2 * s)
        d.ellipse([W * 0.24, W * 0.3, W * 0.44, W * 0.5], fill=c.rgba(c.RED))
        d.ellipse([W * 0.56, W * 0.3, W * 0.76, W * 0.5], fill=c.rgba(c.RED))
    return c.smooth(size, size, paint)


def main_sheet():
    normal, elite, boss = c.CYAN, c.LEMON, c.PINK
    frames = {
        "jihuolan.png": level_node(96, normal, True),
        "jihuocheng.png": level_node(104, elite, True),
        "jihuohong.png": level_node(130, boss, True),
        "weijihuoguanka xiao.png": level_node(96, normal, False),
        "weijihuoguanka da.png": level_node(130, boss, False),
        "jiesuoguankadi.png": level_node(96, (90, 90, 100), False),
        "jiesuoguankasuo.png": lock(40, 48),
        "guankaxingji.png": c.panel(100, 26, (20, 24, 40), c.GOLD, radius=13, border_w=2, gloss=False),
        "kouluo.png": skull(44),
        "load.png": c.smooth(8, 6, lambda d, s: d.ellipse([0, 0, 8 * s - 1, 6 * s - 1], fill=c.rgba(c.CYAN))),
        "loadGray.png": c.smooth(8, 6, lambda d, s: d.ellipse([0, 0, 8 * s - 1, 6 * s - 1], fill=c.rgba((140, 140, 150)))),
        "dangqiantishi.png": c.glow(c.smooth(40, 52, lambda d, s: d.polygon(
            [(6 * s, 0), (34 * s, 0), (34 * s, 26 * s), (40 * s, 26 * s), (20 * s, 52 * s), (0, 26 * s), (6 * s, 26 * s)],
            fill=c.rgba(c.GOLD), outline=c.rgba(c.ORANGE), width=2 * s)), 2),
        "menu_title.png": c.text_picture("星翼", 72, c.GOLD, stroke=5, stroke_color=c.darker(c.BLUE, 0.3), halo=5),
        "menu_btn_map.png": c.button(260, 96, c.ORANGE, c.GOLD, caption="开始战斗", caption_size=40),
        "menu_btn_hangar.png": c.button(150, 130, c.BLUE, c.CYAN, caption="机库", caption_size=36),
        "menu_btn_lottery.png": c.button(150, 130, (150, 60, 200), c.LEMON, caption="探索", caption_size=36),
        "menu_btn_sound.png": c.panel(84, 84, c.NAVY, c.BLUE, radius=42, border_w=4),
        # the hangar's power: the caption on the left, the right half left for the number (a label)
        "menu_power_bg.png": c.draw_text_center(c.panel(300, 56, c.NAVY, c.GOLD, radius=28, border_w=3), "战斗力",
                                                26, c.GOLD, dx=-84),
        "menu_arrow_left.png": arrow(56, 84, c.CYAN, True),
        "menu_arrow_right.png": arrow(56, 84, c.CYAN, False),
        "map_back.png": c.button(120, 64, (110, 110, 125), c.WHITE, caption="返回", caption_size=28),
        "map_star_bg.png": c.panel(180, 56, c.NAVY, c.GOLD, radius=28, border_w=3),
    }
    write_sheet(frames, "res/cui/newui/zhujiemian.plist")


def screens_sheet():
    frames = {
        "tab_on.png": c.button(140, 56, c.BLUE, c.GOLD),
        "tab_off.png": c.button(140, 56, (50, 60, 90), (90, 100, 130)),
        "slot_frame.png": c.panel(140, 140, (24, 40, 76), c.CYAN, radius=16, border_w=4, gloss=False),
        "slot_caption.png": c.panel(140, 36, c.BLUE, c.lighter(c.BLUE, 0.4), radius=10, border_w=2),
        "list_frame.png": c.panel(120, 120, (12, 20, 40), (60, 90, 140), radius=16, border_w=3, gloss=False),
        "info_bg.png": c.panel(160, 160, (18, 30, 58), c.GOLD, radius=22, border_w=5),
        "page_dot_on.png": c.glow_dot(18, c.CYAN),
        "page_dot_off.png": c.glow_dot(14, (120, 120, 140)),
        "plane_stage.png": c.ring(280, c.CYAN, 0.03, alpha=140),
    }
    write_sheet(frames, "res/cui/newui/qitauijiemian.plist")


def ui_animate_sheet():
    frames = {}
    base = c.sparkle(80, c.GOLD)
    for i in range(1, 9):
        frames["ui_light_%d.png" % i] = c.fade(c.rotate(base, i * 11.25), 0.4 + 0.6 * abs(math.sin(i * math.pi / 8)))
    arrow_down = c.glow(c.smooth(40, 52, lambda d, s: d.polygon(
        [(8 * s, 0), (32 * s, 0), (32 * s, 24 * s), (40 * s, 24 * s), (20 * s, 52 * s), (0, 24 * s), (8 * s, 24 * s)],
        fill=c.rgba(c.QUALITY[0]))), 2)
    for i in range(1, 5):
        frames["ui_arrow_%d.png" % i] = c.fade(arrow_down, 0.4 + 0.15 * i)
    write_sheet(frames, "res/animation/ui_animate.plist")


def guide_sheet():
    frames = {
        "guide_yingDaoRect.png": c.panel(12, 12, c.WHITE, c.WHITE, radius=3, border_w=1, gloss=False),
        "guide_yindaoicon2.png": guide_frame(96, 72),
        "guide_yindaoicon1.png": c.glow(c.smooth(60, 80, lambda d, s: d.polygon(
            [(18 * s, 0), (42 * s, 0), (42 * s, 44 * s), (58 * s, 44 * s), (30 * s, 80 * s), (2 * s, 44 * s), (18 * s, 44 * s)],
            fill=c.rgba(c.GOLD), outline=c.rgba(c.ORANGE), width=3 * s)), 3),
        "guide_gongyongtishixiao.png": c.panel(556, 100, (16, 30, 62), c.CYAN, radius=24, border_w=4),
    }
    write_sheet(frames, "res/guide/guideRes.plist")


def guide_frame(w, h):
    """The frame around a spotlight's hole: glowing corners on a thin border (caps 40, 30, 10, 10)."""
    def paint(d, s):
        d.rounded_rectangle([3 * s, 3 * s, w * s - 3 * s, h * s - 3 * s], radius=12 * s, outline=c.rgba(c.GOLD, 200), width=3 * s)
        for x0, y0, dx, dy in ((3, 3, 1, 1), (w - 3, 3, -1, 1), (3, h - 3, 1, -1), (w - 3, h - 3, -1, -1)):
            d.line([(x0 * s, y0 * s), ((x0 + 18 * dx) * s, y0 * s)], fill=c.rgba(c.WHITE), width=5 * s)
            d.line([(x0 * s, y0 * s), (x0 * s, (y0 + 18 * dy) * s)], fill=c.rgba(c.WHITE), width=5 * s)
    return c.glow(c.smooth(w, h, paint), 3)


def consolidate_effect():
    frames = {}
    for i in range(1, 10):
        t = (i - 1) / 8
        frames["CE_000%d.png" % i] = c.paste_center(Image.new("RGBA", (140, 140)),
                                                     c.fade(c.scale_to(c.ring(140, c.GOLD, 0.08), int(40 + 100 * t), int(40 + 100 * t)), 1 - 0.8 * t))
    for i in range(1, 11):
        t = (i - 1) / 9
        frames["CEC_000%d.png" % i] = c.paste_center(Image.new("RGBA", (110, 110)),
                                                      c.fade(c.sparkle(int(30 + 80 * t), c.CYAN), 1 - 0.7 * t))
    frames["CE_arrow.png"] = arrow(80, 44, c.GOLD, False)
    write_sheet(frames, "res/animation/ConsolidateEffect.plist")


def fireball(i):
    def paint(d, s):
        W = 64 * s
        for k in range(10):
            t = k / 9
            r = W * (0.12 + 0.04 * math.sin(i + k))
            y = W * (0.2 + 0.7 * t)
            d.ellipse([W / 2 - r * (1 - t * 0.6), y - r, W / 2 + r * (1 - t * 0.6), y + r],
                      fill=c.rgba(c.mix(c.GOLD, c.RED, t), int(230 * (1 - t))))
        d.ellipse([W * 0.36, W * 0.06, W * 0.64, W * 0.34], fill=c.rgba(c.WHITE))
    return c.glow(c.smooth(64, 64, paint), 3)


def map_sheets():
    write_sheet({"fireBall (%d).png" % i: fireball(i) for i in range(1, 11)}, "res/animation/fireBall.plist")
    frames = {}
    dash = c.smooth(110, 110, lambda d, s: [d.arc([6 * s, 6 * s, 104 * s, 104 * s], k * 45, k * 45 + 25,
                                                  fill=c.rgba(c.WHITE), width=5 * s) for k in range(8)])
    for i in range(1, 16):
        frames["item_select%d.png" % i] = c.glow(c.rotate(dash, i * 3), 2)
    for i in range(1, 7):
        t = (i - 1) / 5
        frames["item_start%d.png" % i] = c.paste_center(Image.new("RGBA", (150, 150)),
                                                         c.fade(c.sparkle(int(40 + 110 * t), c.WHITE), 1 - 0.6 * t))
    write_sheet(frames, "res/animation/item_animat.plist")
    write_sheet({
        "earth.png": planet(180, (40, 110, 200), (60, 170, 80)),
        "proStar.png": planet(120, (200, 120, 60), (240, 180, 110)),
        "haha.png": station(140),
        "bigStone.png": rock(100, 1),
        "smallStar.png": rock(50, 2),
        "star2.png": galaxy(160),
        "xingyun.png": nebula(220, 160),
    }, "res/world/world.plist")
    twinkle = c.sparkle(40, c.WHITE)
    write_sheet({"star%d.png" % (3 + 4 * i): c.fade(c.scale_to(twinkle, 16 + 2 * (i % 5) * 3, 16 + 2 * (i % 5) * 3),
                                                    0.5 + 0.1 * (i % 5)) for i in range(10)},
                "res/animation/world_star.plist")


def planet(size, sea, land):
    def paint(d, s):
        W = size * s
        d.ellipse([0, 0, W - 1, W - 1], fill=c.rgba(sea))
        d.ellipse([W * 0.15, W * 0.2, W * 0.55, W * 0.5], fill=c.rgba(land))
        d.ellipse([W * 0.5, W * 0.55, W * 0.85, W * 0.8], fill=c.rgba(land))
        d.ellipse([W * 0.4, W * 0.0, W * 1.2, W * 1.0], fill=c.rgba((0, 0, 20), 90))
    return c.glow(c.smooth(size, size, paint), 4)


def station(size):
    def paint(d, s):
        W = size * s
        d.ellipse([W * 0.1, W * 0.1, W * 0.9, W * 0.9], outline=c.rgba(c.STEEL), width=int(W * 0.08))
        d.rectangle([W * 0.46, W * 0.1, W * 0.54, W * 0.9], fill=c.rgba(c.STEEL))
        d.rectangle([W * 0.1, W * 0.46, W * 0.9, W * 0.54], fill=c.rgba(c.STEEL))
        d.ellipse([W * 0.36, W * 0.36, W * 0.64, W * 0.64], fill=c.rgba(c.CYAN))
    return c.smooth(size, size, paint)


def rock(size, seed):
    import random
    rnd = random.Random(seed)
    pts = []
    for i in range(11):
        a = math.radians(i * 360 / 11)
        r = 0.5 * rnd.uniform(0.72, 0.98)
        pts.append((0.5 + r * math.cos(a), 0.5 + r * math.sin(a)))

    def paint(d, s):
        W = size * s
        d.polygon([(x * W, y * W) for x, y in pts], fill=c.rgba((120, 100, 90)), outline=c.rgba((60, 50, 45)), width=2 * s)
        d.ellipse([W * 0.3, W * 0.3, W * 0.45, W * 0.45], fill=c.rgba((90, 75, 70)))
    return c.smooth(size, size, paint)


def galaxy(size):
    def paint(d, s):
        W = size * s
        for arm in range(2):
            for k in range(60):
                t = k / 60
                a = arm * math.pi + t * 4.5
                r = W * 0.45 * t
                x, y = W / 2 + r * math.cos(a), W / 2 + r * math.sin(a)
                rr = W * 0.04 * (1 - t) + s
                d.ellipse([x - rr, y - rr, x + rr, y + rr], fill=c.rgba(c.mix(c.WHITE, (160, 120, 255), t), 150))
    return c.glow(c.smooth(size, size, paint), 3)


def nebula(w, h):
    def paint(d, s):
        for k in range(12):
            t = k / 11
            d.ellipse([w * s * (0.1 + 0.3 * t), h * s * (0.2 + 0.1 * math.sin(k)), w * s * (0.5 + 0.4 * t),
                       h * s * (0.7 + 0.1 * math.cos(k))], fill=c.rgba(c.mix((200, 80, 200), (60, 120, 255), t), 40))
    return c.glow(c.smooth(w, h, paint), 8)


def lottery_sheets():
    frames = {
        "lottery_ui_tansuoleft.png": door(260, 420, True),
        "lottery_ui_tansuoright.png": door(260, 420, False),
        "lottery_ui_light1.png": c.sparkle(120, c.WHITE),
        "lottery_ui_crack.png": crack(100),
        "lottery_ui_glass.png": c.smooth(20, 20, lambda d, s: d.polygon([(2 * s, 4 * s), (18 * s, 0), (12 * s, 20 * s)],
                                                                        fill=c.rgba((200, 230, 255), 200))),
    }
    write_sheet(frames, "res/animation/lottery_ui.plist")
    frames = {}
    for i in range(1, 11):
        frames["lottery_ui_wormhole%d.png" % i] = wormhole(64, i)
    frames["lottery_bg_frame.png"] = c.panel(200, 200, (20, 16, 50), (150, 60, 200), radius=26, border_w=6)
    write_sheet(frames, "res/animation/lotteryUI.plist")


def door(w, h, inner_right):
    img = c.panel(w, h, (40, 50, 80), c.STEEL, radius=10, border_w=6, gloss=False)
    d = ImageDraw.Draw(img)
    edge = w - 30 if inner_right else 30
    d.line([(edge, 20), (edge, h - 20)], fill=c.rgba(c.GOLD), width=6)
    for y in range(60, h - 40, 70):
        d.line([(30, y), (w - 30, y)], fill=c.rgba((70, 80, 110)), width=4)
    return img


def crack(size):
    def paint(d, s):
        W = size * s
        cx = cy = W / 2
        for k in range(7):
            a = math.radians(k * 51 + 10)
            pts = [(cx, cy)]
            for j in range(1, 4):
                r = W * 0.16 * j
                pts.append((cx + r * math.cos(a + 0.2 * (j % 2)), cy + r * math.sin(a + 0.2 * (j % 2))))
            d.line(pts, fill=c.rgba(c.WHITE, 220), width=2 * s)
    return c.smooth(size, size, paint)


def wormhole(size, i):
    def paint(d, s):
        W = size * s
        for k in range(24):
            t = k / 24
            a = i * 0.6 + t * 9
            # Each ring is off centre by 0.3 of its radius, so it stays inside the picture at 0.48 / 1.3.
            r = W * 0.48 / 1.3 * (1 - t)
            x, y = W / 2 + r * math.cos(a) * 0.3, W / 2 + r * math.sin(a) * 0.3
            # faint rings: the prize's name is read through them
            d.ellipse([x - r, y - r, x + r, y + r], outline=c.rgba(c.mix((150, 60, 200), c.WHITE, t), 110), width=s)
    return c.glow(c.smooth(size, size, paint), 2)


def showcase_titles():
    names = ["苍隼号", "赤焰号", "紫晶号"]
    cols = [c.BLUE, (220, 70, 60), (150, 60, 200)]
    write_sheet({"xxxxzhanji%d.png" % (i + 1): c.text_picture(n, 56, c.WHITE, stroke=4, stroke_color=cols[i], halo=3)
                 for i, n in enumerate(names)}, "res/player/showzhanji.plist")


def toast():
    # 101 x 91, stretched with caps 10, 0, 10, 70 to 400 x 90
    save_png(c.panel(101, 91, (10, 16, 30), c.BLUE, radius=8, border_w=3, gloss=False), "res/cui/newui/gongyongtishixiao.png")


def build():
    touch_effect()
    tips_sheet()
    common_sheet()
    main_sheet()
    screens_sheet()
    ui_animate_sheet()
    guide_sheet()
    consolidate_effect()
    map_sheets()
    lottery_sheets()
    showcase_titles()
    toast()
