"""Backgrounds: the seven battle art sets (a 640 x 1140 back tile that joins top to bottom, and the
middle and front sprites drawn at scale 2), the hub and splash pictures and the world map.

Everything that tiles vertically is drawn on a torus: stars and clouds near an edge are drawn again one
tile height away, and colours vary with the height periodically, so the tiles join without a seam.
"""
import math
import random

from PIL import Image, ImageDraw, ImageFilter

from artkit import canvas as c
from artkit.output import save_jpg, save_png
from artkit.sheet import write_sheet

TILE_W, TILE_H = 640, 1140
# the hub's picture fills a 19.5:9 phone (640 x 1387 design pixels) without bands
HUB_H = 1400
# art set: (deep colour, nebula colour)
ART_SETS = {
    1: ((6, 12, 38), (40, 90, 200)),
    2: ((20, 6, 40), (150, 60, 200)),
    3: ((34, 8, 10), (220, 80, 40)),
    4: ((4, 26, 18), (40, 180, 110)),
    5: ((4, 22, 34), (30, 160, 190)),
    6: ((8, 8, 14), (90, 90, 130)),
    7: ((30, 22, 4), (230, 170, 40)),
}


def space(w, h, deep, glow_col, seed, stars=260, blobs=7):
    """A seamless starfield with nebula clouds."""
    rnd = random.Random(seed)
    img = Image.new("RGB", (w, h))
    d = ImageDraw.Draw(img)
    for y in range(h):
        t = 0.5 + 0.5 * math.sin(2 * math.pi * y / h)
        d.line([(0, y), (w, y)], fill=c.mix(deep, c.mix(deep, glow_col, 0.25), t))
    clouds = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    cd = ImageDraw.Draw(clouds)
    for _ in range(blobs):
        x, y = rnd.uniform(0, w), rnd.uniform(0, h)
        rx, ry = rnd.uniform(80, 220), rnd.uniform(60, 200)
        col = c.mix(glow_col, c.WHITE, rnd.uniform(0, 0.3))
        for dy in (-h, 0, h):
            cd.ellipse([x - rx, y + dy - ry, x + rx, y + dy + ry], fill=c.rgba(col, 60))
    clouds = clouds.filter(ImageFilter.GaussianBlur(40))
    img = Image.alpha_composite(img.convert("RGBA"), clouds)
    d = ImageDraw.Draw(img)
    for _ in range(stars):
        x, y = rnd.uniform(0, w), rnd.uniform(0, h)
        r = rnd.choice([0.6, 0.8, 1.0, 1.0, 1.4, 2.0])
        col = c.mix(c.WHITE, glow_col, rnd.uniform(0, 0.4))
        for dy in (-h, 0, h):
            d.ellipse([x - r, y + dy - r, x + r, y + dy + r], fill=c.rgba(col, rnd.randint(150, 255)))
    return img.convert("RGB")


def cloud(w, h, col, seed, alpha=110):
    rnd = random.Random(seed)
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    for _ in range(9):
        rx, ry = rnd.uniform(w * 0.15, w * 0.3), rnd.uniform(h * 0.2, h * 0.35)
        x, y = rnd.uniform(rx, w - rx), rnd.uniform(ry, h - ry)
        d.ellipse([x - rx, y - ry, x + rx, y + ry], fill=c.rgba(c.lighter(col, 0.5), alpha))
    return img.filter(ImageFilter.GaussianBlur(6))


def dust_tile(w, h, col, seed):
    """A see-through tile of specks and wisps that joins top to bottom."""
    rnd = random.Random(seed)
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    for _ in range(5):
        x, y = rnd.uniform(0, w), rnd.uniform(0, h)
        for dy in (-h, 0, h):
            d.line([(x, y + dy), (x + rnd.uniform(-20, 20), y + dy + rnd.uniform(60, 160))],
                   fill=c.rgba(c.lighter(col, 0.4), 60), width=3)
    for _ in range(70):
        x, y, r = rnd.uniform(0, w), rnd.uniform(0, h), rnd.choice([0.8, 1.0, 1.5])
        for dy in (-h, 0, h):
            d.ellipse([x - r, y + dy - r, x + r, y + dy + r], fill=c.rgba(c.WHITE, rnd.randint(120, 220)))
    return img


def base_ground(col):
    """Art set 1's middle sprite: the launch base the plane leaves behind, anchored at its bottom left."""
    w, h = 320, 260
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.ellipse([-160, 120, w + 160, h + 260], fill=c.rgba(c.darker(col, 0.3)))
    d.rectangle([120, 150, 200, 260], fill=c.rgba((70, 80, 100)))
    for y in range(160, 260, 16):
        d.line([(160, y), (160, y + 8)], fill=c.rgba(c.GOLD), width=2)
    d.rectangle([30, 170, 90, 230], fill=c.rgba((90, 100, 120)))
    d.rectangle([230, 180, 300, 240], fill=c.rgba((90, 100, 120)))
    return img


def scene(s):
    deep, glow_col = ART_SETS[s]
    save_jpg(space(TILE_W, TILE_H, deep, glow_col, seed=100 + s), "res/scenes/bg%d.jpg" % s, quality=80)
    frames = {}
    from content.ui import planet, rock
    if s == 1:
        frames["mg_1.png"] = base_ground(glow_col)
        for k in range(1, 5):
            frames["fg_%d.png" % k] = cloud(150 + 10 * k, 90, glow_col, seed=10 * s + k)
    elif s == 3:
        frames["mg_1.png"] = planet(160, c.darker(glow_col, 0.2), c.lighter(glow_col, 0.3))
        frames["mg_2.png"] = rock(110, s)
        frames["fg_1.png"] = cloud(170, 100, glow_col, seed=31)
        frames["fg_2.png"] = cloud(140, 90, glow_col, seed=32)
    elif s in (4, 5):
        frames["mg_1.png"] = planet(150, c.darker(glow_col, 0.3), c.lighter(glow_col, 0.2))
        frames["mg_2.png"] = rock(90, s)
    else:
        frames["mg_1.png"] = dust_tile(320, 570, glow_col, seed=40 + s)
        frames["fg_1.png"] = dust_tile(320, 570, c.WHITE, seed=50 + s)
    write_sheet(frames, "res/scenes/fg%d.plist" % s)


def hub_pictures():
    bg = space(TILE_W, HUB_H, (8, 16, 40), c.BLUE, seed=7, stars=245)
    d = ImageDraw.Draw(bg)
    for x in range(0, TILE_W, 64):
        d.line([(x, 0), (x, HUB_H)], fill=(20, 36, 70))
    save_jpg(bg, "res/bg/bgUI.jpg")

    # as tall as the hub's picture: it hangs from the screen's top and reaches the bottom of a 19.5:9 screen
    splash = space(TILE_W, HUB_H, (4, 10, 30), c.BLUE, seed=8, stars=300).convert("RGBA")
    title = c.text_picture("星翼", 96, c.GOLD, stroke=6, stroke_color=c.darker(c.BLUE, 0.3), halo=8)
    splash.alpha_composite(title, ((TILE_W - title.width) // 2, 160))
    hero = c.glow(c.plane(300, 300, c.BLUE, "fighter"), 10)
    splash.alpha_composite(hero, ((TILE_W - hero.width) // 2, 420))
    save_jpg(splash, "res/bg/splashBG.jpg")

    save_png(c.text_picture("点击屏幕开始游戏", 40, c.WHITE, stroke=3, stroke_color=c.BLUE, halo=3), "res/bg/splashStart.png")

    # the world map picture: its height (1024) sets the map's scroll range; three of them stack up
    save_jpg(space(TILE_W, 1024, (6, 10, 30), (80, 60, 180), seed=9, stars=320, blobs=9), "res/bg/worldMap.jpg")


def build():
    for s in ART_SETS:
        scene(s)
    hub_pictures()
