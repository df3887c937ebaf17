"""The player's plane: its three types with bank frames, muzzle flashes, shields, the engine glow, the
quality shadows under it, and the beam pictures with their hit sparks."""
import math

from PIL import Image, ImageDraw

from artkit import canvas as c
from artkit.output import save_jpg, save_png
from artkit.sheet import write_sheet

# Plane type 1 to 3: shape, colour and picture size (drawn at scale 0.5 in battle).
PLANE_TYPES = {1: ("fighter", c.BLUE, 240), 2: ("delta", (220, 70, 60), 240), 3: ("heavy", (150, 60, 200), 260)}
# Beam texture to its colour; l1, l4, l5 share spark 1, l2, l6, l7 spark 2, l3, l8, l9 spark 3.
LASER_COLORS = {1: c.CYAN, 4: (80, 160, 255), 5: (150, 220, 255), 2: c.ORANGE, 6: c.RED, 7: c.GOLD,
                3: c.QUALITY[0], 8: (190, 80, 255), 9: (120, 255, 200)}
SPARK_COLORS = {1: c.CYAN, 2: c.ORANGE, 3: c.QUALITY[0]}
LASER_FRAMES = 4


def plane_sheets():
    for t, (shape, col, size) in PLANE_TYPES.items():
        frames = {"p%d.png" % t: c.plane(size, size, col, shape)}
        for side, sign in (("l", -1), ("r", 1)):
            for k in (1, 2):
                frames["p%d_%s%d.png" % (t, side, k)] = c.plane(size, size, col, shape, bank=sign * 0.5 * k)
        write_sheet(frames, "res/player/plane%d.plist" % t)
    # shared by every type: the muzzle flashes at the guns, by body quality colour
    frames = {}
    for q, name in enumerate(c.QUALITY_NAMES):
        for k in (1, 2):
            frames["gunpoint_%s_%d.png" % (name, k)] = c.glow_dot(26 if k == 1 else 20, c.QUALITY[q], core=0.3)
    write_sheet(frames, "res/player/plane0.plist")


def shields():
    for t, (_, col, _) in PLANE_TYPES.items():
        frames = {}
        for i in range(1, 9):
            frames["pt%d_%d.png" % (t, i)] = shield_frame(80, c.lighter(col, 0.3), i)
        write_sheet(frames, "res/animation/pt%d.plist" % t)


def shield_frame(size, color, phase):
    def paint(d, s):
        r = size * s / 2
        d.ellipse([2 * s, 2 * s, size * s - 2 * s, size * s - 2 * s], fill=c.rgba(color, 50),
                  outline=c.rgba(c.lighter(color, 0.5), 200), width=2 * s)
        a = phase * 45
        d.arc([4 * s, 4 * s, size * s - 4 * s, size * s - 4 * s], a, a + 70, fill=c.rgba(c.WHITE, 230), width=3 * s)
        d.arc([4 * s, 4 * s, size * s - 4 * s, size * s - 4 * s], a + 180, a + 230, fill=c.rgba(c.WHITE, 160),
              width=2 * s)
    return c.glow(c.smooth(size, size, paint), 2)


def engine_glow():
    frames = {"pot_%d.png" % k: c.glow_dot(40 if k == 1 else 34, (140, 200, 255), core=0.25) for k in (1, 2)}
    write_sheet(frames, "res/animation/pot.plist")


def bottoms():
    # a soft light under the plane in the body quality's colour (the preview uses the type's)
    for q in range(1, 6):
        col = c.QUALITY[q - 1]

        def paint(d, s, col=col):
            for i in range(10):
                t = i / 9
                m = 200 * s * t * 0.45
                d.ellipse([m, m * 0.6, 200 * s - m, 120 * s - m * 0.6], fill=c.rgba(c.lighter(col, t * 0.5), 22))
        save_png(c.smooth(200, 120, paint), "res/player/bottom/p_bottom%d.png" % q)


def lasers():
    for n, col in LASER_COLORS.items():
        for k in range(1, LASER_FRAMES + 1):
            save_jpg(beam_picture(128, 1140, col, k), "res/player/laser/l%d_%d.jpg" % (n, k), quality=80)
    for n, col in SPARK_COLORS.items():
        for k in (1, 2):
            save_png(spark(120, col, k), "res/player/laser/hit%d_%d.png" % (n, k))


def beam_picture(w, h, color, phase):
    """A beam on black (the pictures are drawn additively): a white core in bands of its colour that
    ripple upwards from frame to frame."""
    img = Image.new("RGB", (w, h), (0, 0, 0))
    d = ImageDraw.Draw(img)
    for x in range(w):
        t = 1 - abs(x - (w - 1) / 2) / (w / 2)
        core = max(0.0, t * 1.5 - 0.5)
        col = c.mix(c.mix((0, 0, 0), color, min(1.0, t * 1.8)), c.WHITE, core)
        d.line([(x, 0), (x, h)], fill=col)
    # ripples: brighter rings moving up one quarter of their spacing per frame
    spacing = 60
    for y in range(-spacing, h + spacing, spacing):
        y0 = y - phase * spacing // LASER_FRAMES
        for dx in range(w // 4, w * 3 // 4):
            t = 1 - abs(dx - (w - 1) / 2) / (w / 4)
            d.point((dx, y0 % h), fill=c.mix(color, c.WHITE, 0.7 * t))
    return img


def spark(size, color, phase):
    def paint(d, s):
        cx = cy = size * s / 2
        for i in range(12):
            a = math.radians(i * 30 + phase * 15)
            ln = size * s / 2 * (0.7 if i % 2 else 0.95)
            d.line([(cx, cy), (cx + ln * math.cos(a), cy + ln * math.sin(a))], fill=c.rgba(c.lighter(color, 0.4), 200),
                   width=2 * s)
        r = size * s * (0.2 if phase == 1 else 0.16)
        d.ellipse([cx - r, cy - r, cx + r, cy + r], fill=c.rgba(c.WHITE))
    return c.glow(c.smooth(size, size, paint), 5)


def build():
    plane_sheets()
    shields()
    engine_glow()
    bottoms()
    lasers()
