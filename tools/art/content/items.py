"""The goods art of the sheet res/prop/prop: the quality frames, the 36 equipment pictures with their
shadows, the materials and resources, and the bomb and shield pictures.

Frame names match the item-art tables of src/config.h; the resources test checks that they do.
"""
import math

from PIL import Image

from artkit import canvas as c
from artkit.sheet import write_sheet

FRAME = 112     # quality frame
PICTURE = 92    # picture inside it; its shadow has the same size

# quality of an equipment item by its position in its block
POSITION_QUALITY = [1, 2, 3, 2, 3, 4, 3, 4, 5]


def quality_frame(q):
    col = c.QUALITY[q - 1]
    img = c.panel(FRAME, FRAME, c.mix(c.NAVY, col, 0.25), col, radius=14, border_w=5, gloss=False)

    def corners(d, s):
        for x, y in ((6, 6), (FRAME - 6, 6), (6, FRAME - 6), (FRAME - 6, FRAME - 6)):
            r = 4 * s
            d.ellipse([x * s - r, y * s - r, x * s + r, y * s + r], fill=c.rgba(c.lighter(col, 0.5)))
    return Image.alpha_composite(img, c.smooth(FRAME, FRAME, corners))


def item_colour(p):
    """Steel with a touch of the quality colour of position p."""
    return c.mix(c.STEEL, c.QUALITY[POSITION_QUALITY[p - 1] - 1], 0.45)


def body_picture(p):
    shape = ["fighter", "delta", "heavy"][(p - 1) // 3]
    col = item_colour(p)
    return c.plane(PICTURE, PICTURE, col, shape)


def weapon_picture(p):
    """A launcher: one to three barrels by chain, longer for higher positions."""
    chain = (p - 1) // 3 + 1
    col = item_colour(p)
    length = 0.55 + 0.1 * ((p - 1) % 3)

    def paint(d, s):
        W = PICTURE * s
        d.rounded_rectangle([W * 0.22, W * 0.55, W * 0.78, W * 0.9], radius=W * 0.08, fill=c.rgba(c.darker(col, 0.2)),
                            outline=c.rgba(c.darker(col, 0.6)), width=s * 2)
        n = chain
        for i in range(n):
            x = W * (0.5 + (i - (n - 1) / 2) * 0.17)
            d.rounded_rectangle([x - W * 0.06, W * (0.6 - length), x + W * 0.06, W * 0.62], radius=W * 0.04,
                                fill=c.rgba(col), outline=c.rgba(c.darker(col, 0.6)), width=s * 2)
            d.ellipse([x - W * 0.05, W * (0.6 - length) - W * 0.05, x + W * 0.05, W * (0.6 - length) + W * 0.05],
                      fill=c.rgba(c.ORANGE))
    return c.smooth(PICTURE, PICTURE, paint)


def wingman_picture(p):
    """A small drone: a pod with short wings, the pod rounder for the later chains."""
    chain = (p - 1) // 3 + 1
    col = item_colour(p)

    def paint(d, s):
        W = PICTURE * s
        d.polygon([(W * 0.1, W * 0.62), (W * 0.5, W * 0.4), (W * 0.9, W * 0.62), (W * 0.5, W * 0.7)],
                  fill=c.rgba(c.darker(col, 0.15)), outline=c.rgba(c.darker(col, 0.6)), width=s * 2)
        rx = W * (0.14 + 0.04 * chain)
        d.ellipse([W * 0.5 - rx, W * 0.18, W * 0.5 + rx, W * 0.86], fill=c.rgba(col),
                  outline=c.rgba(c.darker(col, 0.6)), width=s * 2)
        d.ellipse([W * 0.44, W * 0.3, W * 0.56, W * 0.44], fill=c.rgba(c.CYAN))
    return c.smooth(PICTURE, PICTURE, paint)


def armor_picture(p):
    """A shield emblem with one to three chevrons by chain."""
    chain = (p - 1) // 3 + 1
    col = item_colour(p)

    def paint(d, s):
        W = PICTURE * s
        pts = [(W * 0.5, W * 0.06), (W * 0.88, W * 0.2), (W * 0.82, W * 0.62), (W * 0.5, W * 0.94),
               (W * 0.18, W * 0.62), (W * 0.12, W * 0.2)]
        d.polygon(pts, fill=c.rgba(col), outline=c.rgba(c.darker(col, 0.6)), width=s * 3)
        for i in range(chain):
            y = W * (0.32 + i * 0.16)
            d.line([(W * 0.3, y), (W * 0.5, y + W * 0.12), (W * 0.7, y)], fill=c.rgba(c.lighter(col, 0.6)),
                   width=s * 5)
    return c.smooth(PICTURE, PICTURE, paint)


def cailiao_picture(t):
    """Advancement materials: 1 a machine part (gear), 2 a chip, 3 a blueprint."""
    def paint(d, s):
        W = PICTURE * s
        if t == 1:
            cx = cy = W / 2
            pts = []
            for i in range(24):
                r = W * (0.42 if i % 2 == 0 else 0.33)
                a = math.radians(i * 15)
                pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
            d.polygon(pts, fill=c.rgba(c.STEEL), outline=c.rgba(c.darker(c.STEEL, 0.6)), width=s * 2)
            d.ellipse([cx - W * 0.13, cy - W * 0.13, cx + W * 0.13, cy + W * 0.13], fill=c.rgba(c.NAVY))
        elif t == 2:
            d.rectangle([W * 0.22, W * 0.22, W * 0.78, W * 0.78], fill=c.rgba((40, 120, 80)),
                        outline=c.rgba((20, 60, 40)), width=s * 2)
            for i in range(4):
                x = W * (0.3 + i * 0.135)
                for y0, y1 in ((0.1, 0.22), (0.78, 0.9)):
                    d.line([(x, W * y0), (x, W * y1)], fill=c.rgba(c.GOLD), width=s * 3)
                    d.line([(W * y0, x), (W * y1, x)], fill=c.rgba(c.GOLD), width=s * 3)
            d.rectangle([W * 0.38, W * 0.38, W * 0.62, W * 0.62], fill=c.rgba(c.DARK))
        else:
            d.rectangle([W * 0.14, W * 0.2, W * 0.86, W * 0.8], fill=c.rgba((40, 90, 170)),
                        outline=c.rgba(c.WHITE), width=s * 2)
            for i in range(1, 4):
                d.line([(W * 0.14, W * (0.2 + i * 0.15)), (W * 0.86, W * (0.2 + i * 0.15))],
                       fill=c.rgba(c.WHITE, 90), width=s)
            d.ellipse([W * 0.38, W * 0.34, W * 0.62, W * 0.58], outline=c.rgba(c.WHITE), width=s * 2)
    return c.smooth(PICTURE, PICTURE, paint)


def ziyuan_picture(t):
    """Strengthening resources: 1 a crystal, 2 a crystal cluster, 3 a gem."""
    def paint(d, s):
        W = PICTURE * s
        col = [(120, 200, 255), (255, 120, 160), (200, 140, 255)][t - 1]

        def crystal(cx, base, w, h):
            d.polygon([(cx, base - h), (cx + w / 2, base - h * 0.7), (cx + w / 2, base), (cx - w / 2, base),
                       (cx - w / 2, base - h * 0.7)], fill=c.rgba(col), outline=c.rgba(c.darker(col, 0.5)), width=s * 2)
            d.polygon([(cx, base - h), (cx + w / 2, base - h * 0.7), (cx, base - h * 0.6)], fill=c.rgba(c.lighter(col, 0.6)))
        if t == 1:
            crystal(W / 2, W * 0.9, W * 0.36, W * 0.8)
        elif t == 2:
            crystal(W * 0.3, W * 0.9, W * 0.24, W * 0.5)
            crystal(W * 0.7, W * 0.9, W * 0.24, W * 0.55)
            crystal(W * 0.5, W * 0.92, W * 0.3, W * 0.82)
        else:
            pts = [(W * 0.2, W * 0.38), (W * 0.35, W * 0.18), (W * 0.65, W * 0.18), (W * 0.8, W * 0.38), (W * 0.5, W * 0.86)]
            d.polygon(pts, fill=c.rgba(col), outline=c.rgba(c.darker(col, 0.5)), width=s * 2)
            d.polygon([(W * 0.35, W * 0.18), (W * 0.65, W * 0.18), (W * 0.58, W * 0.38), (W * 0.42, W * 0.38)],
                      fill=c.rgba(c.lighter(col, 0.6)))
    return c.smooth(PICTURE, PICTURE, paint)


def bomb_picture(size):
    def paint(d, s):
        W = size * s
        d.ellipse([W * 0.16, W * 0.24, W * 0.84, W * 0.92], fill=c.rgba((60, 60, 80)), outline=c.rgba(c.DARK), width=s * 2)
        d.rectangle([W * 0.42, W * 0.12, W * 0.58, W * 0.28], fill=c.rgba(c.STEEL))
        d.line([(W * 0.5, W * 0.12), (W * 0.68, W * 0.04)], fill=c.rgba(c.ORANGE), width=s * 3)
        d.ellipse([W * 0.28, W * 0.36, W * 0.44, W * 0.5], fill=c.rgba(c.WHITE, 120))
    img = c.smooth(size, size, paint)
    return c.paste_center(img, c.sparkle(size // 3, c.GOLD), dx=size // 5, dy=-size * 3 // 8)


def shield_picture(size):
    def paint(d, s):
        W = size * s
        pts = [(W * 0.5, W * 0.06), (W * 0.9, W * 0.2), (W * 0.84, W * 0.62), (W * 0.5, W * 0.94),
               (W * 0.16, W * 0.62), (W * 0.1, W * 0.2)]
        d.polygon(pts, fill=c.rgba(c.BLUE), outline=c.rgba(c.CYAN), width=s * 4)
        d.polygon([(W * 0.5, W * 0.2), (W * 0.74, W * 0.3), (W * 0.5, W * 0.78)], fill=c.rgba(c.lighter(c.BLUE, 0.5)))
    return c.glow(c.smooth(size, size, paint), 3)


def hot_marker():
    img = c.panel(56, 30, c.RED, c.GOLD, radius=6, border_w=2, gloss=False)
    return c.draw_text_center(img, "热卖", 18, c.WHITE, stroke=1, stroke_color=c.darker(c.RED))


def build():
    frames = {}
    for q in range(1, 6):
        frames["quality_frame_%d.png" % q] = quality_frame(q)
    makers = {"body": body_picture, "weapon": weapon_picture, "wingman": wingman_picture, "armor": armor_picture}
    for slot, make in makers.items():
        for p in range(1, 10):
            pic = make(p)
            frames["equip_%s_%d.png" % (slot, p)] = pic
            if slot != "weapon" or p <= 3:
                frames["equip_%s_shadow_%d.png" % (slot, p)] = c.silhouette_shadow(pic)
    for t in range(1, 4):
        for kind, make in (("cailiao", cailiao_picture), ("ziyuan", ziyuan_picture)):
            pic = make(t)
            frames["goods_%s_%d.png" % (kind, t)] = pic
            frames["goods_%s_shadow_%d.png" % (kind, t)] = c.silhouette_shadow(pic)
    frames["anniu.png"] = bomb_picture(90)
    frames["hudunanniu_1.png"] = shield_picture(90)
    frames["dazhao.png"] = bomb_picture(64)
    frames["remai.png"] = hot_marker()
    write_sheet(frames, "res/prop/prop.plist")
