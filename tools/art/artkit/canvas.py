"""Drawing helpers for the stand-in art: simple, readable shapes in the game's colours.

Shapes are drawn at four times their size and scaled down, which gives smooth edges without any
anti-aliasing support in the drawing calls themselves.
"""
import math

from PIL import Image, ImageDraw, ImageFilter, ImageFont

SS = 4
FONT_PATH = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"

# The game's colours.
QUALITY = [(2, 188, 33), (0, 88, 172), (162, 0, 172), (246, 129, 0), (252, 203, 0)]
QUALITY_NAMES = ["green", "blue", "purple", "orange", "yellow"]
BLUE = (24, 146, 215)
CYAN = (0, 236, 247)
GOLD = (252, 203, 0)
ORANGE = (246, 129, 0)
RED = (230, 60, 60)
PINK = (254, 126, 130)
LEMON = (254, 250, 133)
NAVY = (14, 26, 52)
STEEL = (150, 170, 190)
WHITE = (255, 255, 255)
DARK = (20, 20, 30)

_fonts = {}


def font(size):
    if size not in _fonts:
        _fonts[size] = ImageFont.truetype(FONT_PATH, size, index=0)
    return _fonts[size]


def rgba(color, alpha=255):
    return tuple(color[:3]) + (alpha,)


def mix(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def lighter(c, t=0.4):
    return mix(c, WHITE, t)


def darker(c, t=0.4):
    return mix(c, (0, 0, 0), t)


def smooth(w, h, paint):
    """An RGBA picture of w x h drawn by paint(draw, s) at s = SS times the size, then scaled down."""
    big = Image.new("RGBA", (w * SS, h * SS), (0, 0, 0, 0))
    paint(ImageDraw.Draw(big), SS)
    return big.resize((w, h), Image.LANCZOS)


def scaled(points, s, dx=0.0, dy=0.0):
    return [((x + dx) * s, (y + dy) * s) for x, y in points]


def glow(image, radius, strength=1.0):
    """The picture with a soft halo of its own colours behind it."""
    halo = image.filter(ImageFilter.GaussianBlur(radius))
    if strength != 1.0:
        a = halo.getchannel("A").point(lambda v: min(255, int(v * strength)))
        halo.putalpha(a)
    return Image.alpha_composite(halo, image)


def silhouette_shadow(image, radius=4, grow=3):
    """A white glow of a picture's outline: drawn behind or over it and tinted by quality in the game."""
    alpha = image.getchannel("A")
    if grow:
        alpha = alpha.filter(ImageFilter.MaxFilter(grow * 2 + 1))
    alpha = alpha.filter(ImageFilter.GaussianBlur(radius))
    out = Image.new("RGBA", image.size, (255, 255, 255, 0))
    out.putalpha(alpha)
    return out


def glow_dot(size, color, core=0.35):
    """A bullet: a white-hot core in a glow of its colour."""
    def paint(d, s):
        c = size * s / 2
        steps = 12
        for i in range(steps):
            t = i / (steps - 1)
            r = c * (1 - t * (1 - core))
            col = mix(color, WHITE, t * t)
            a = int(60 + 195 * t)
            d.ellipse([c - r, c - r, c + r, c + r], fill=rgba(col, a))
        r = c * core * 0.8
        d.ellipse([c - r, c - r, c + r, c + r], fill=rgba(WHITE))
    return smooth(size, size, paint)


def glow_capsule(w, h, color):
    """An elongated bullet or bolt, pointing up."""
    def paint(d, s):
        steps = 8
        for i in range(steps):
            t = i / (steps - 1)
            iw = w * s * (1 - 0.6 * t) / 2
            ih = h * s * (1 - 0.3 * t) / 2
            cx, cy = w * s / 2, h * s / 2
            col = mix(color, WHITE, t)
            d.rounded_rectangle([cx - iw, cy - ih, cx + iw, cy + ih], radius=iw, fill=rgba(col, int(90 + 165 * t)))
    return smooth(w, h, paint)


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def star(size, color, outline=None, inner=0.45):
    def paint(d, s):
        c = size * s / 2
        pts = star_points(c, c * 1.05, c * 0.95, c * 0.95 * inner)
        d.polygon(pts, fill=rgba(color), outline=rgba(outline or darker(color)), width=max(1, s * size // 24))
        hi = star_points(c, c * 1.0, c * 0.5, c * 0.5 * inner)
        d.polygon(hi, fill=rgba(lighter(color, 0.5), 160))
    return smooth(size, size, paint)


def sparkle(size, color=WHITE):
    """A four-pointed twinkle with a glow."""
    def paint(d, s):
        c = size * s / 2
        d.polygon(star_points(c, c, c * 0.98, c * 0.12, n=4, rot=-90), fill=rgba(color))
        r = c * 0.25
        d.ellipse([c - r, c - r, c + r, c + r], fill=rgba(WHITE))
    return glow(smooth(size, size, paint), max(1, size // 12))


def ring(size, color, width_frac=0.12, alpha=255):
    def paint(d, s):
        c = size * s / 2
        w = max(1, int(size * s * width_frac))
        d.ellipse([w / 2, w / 2, size * s - w / 2, size * s - w / 2], outline=rgba(color, alpha), width=w)
    return glow(smooth(size, size, paint), max(1, size // 20))


def panel(w, h, fill, border, radius=14, border_w=4, gloss=True):
    """A framed panel: rounded box, coloured border, a lighter top half."""
    def body(d, s):
        r = radius * s
        bw = border_w * s
        d.rounded_rectangle([0, 0, w * s - 1, h * s - 1], radius=r, fill=rgba(darker(border, 0.3)))
        d.rounded_rectangle([bw, bw, w * s - 1 - bw, h * s - 1 - bw], radius=max(1, r - bw), fill=rgba(fill))

    def shine(d, s):
        r = radius * s
        bw = border_w * s
        d.rounded_rectangle([bw * 2, bw * 2, w * s - 1 - bw * 2, h * s / 2], radius=max(1, r - bw * 2),
                            fill=rgba(lighter(fill, 0.18), 120))

    def frame(d, s):
        r = radius * s
        bw = border_w * s
        d.rounded_rectangle([bw / 2, bw / 2, w * s - 1 - bw / 2, h * s - 1 - bw / 2], radius=r,
                            outline=rgba(border), width=max(1, bw // 2))

    # The shine is laid over the body, not written into it, so the panel stays opaque under it.
    image = smooth(w, h, body)
    if gloss:
        image = Image.alpha_composite(image, smooth(w, h, shine))
    return Image.alpha_composite(image, smooth(w, h, frame))


def text_size(text, size, stroke=0):
    box = font(size).getbbox(text, stroke_width=stroke)
    return box[2] - box[0], box[3] - box[1], box


def draw_text_center(image, text, size, color, stroke=0, stroke_color=DARK, dy=0, dx=0):
    d = ImageDraw.Draw(image)
    w, h, box = text_size(text, size, stroke)
    x = (image.width - w) / 2 - box[0] + dx
    y = (image.height - h) / 2 - box[1] + dy
    d.text((x, y), text, font=font(size), fill=rgba(color), stroke_width=stroke, stroke_fill=rgba(stroke_color))
    return image


def text_picture(text, size, color, stroke=3, stroke_color=DARK, pad=4, halo=None):
    """A caption rendered as a picture, for banners and float texts."""
    w, h, box = text_size(text, size, stroke)
    img = Image.new("RGBA", (w + pad * 2, h + pad * 2), (0, 0, 0, 0))
    ImageDraw.Draw(img).text((pad - box[0], pad - box[1]), text, font=font(size), fill=rgba(color),
                             stroke_width=stroke, stroke_fill=rgba(stroke_color))
    if halo:
        img = glow(img, halo)
    return img


def button(w, h, fill, border, caption=None, caption_size=None, caption_color=WHITE):
    img = panel(w, h, fill, border, radius=min(h // 3, 18), border_w=max(2, h // 18))
    if caption:
        draw_text_center(img, caption, caption_size or int(h * 0.45), caption_color, stroke=2,
                         stroke_color=darker(border, 0.5))
    return img


def paste_center(base, img, dx=0, dy=0):
    x = (base.width - img.width) // 2 + dx
    y = (base.height - img.height) // 2 + dy
    base.alpha_composite(img, (x, y))
    return base


def rotate(img, degrees):
    """Turned about its centre (clockwise for positive degrees), same size."""
    return img.rotate(-degrees, resample=Image.BICUBIC)


def fade(img, alpha_scale):
    out = img.copy()
    out.putalpha(img.getchannel("A").point(lambda v: int(v * alpha_scale)))
    return out


def tinted(img, color):
    """Picture recoloured to one colour, alpha kept."""
    out = Image.new("RGBA", img.size, rgba(color))
    out.putalpha(img.getchannel("A"))
    return out


def scale_to(img, w, h):
    return img.resize((w, h), Image.LANCZOS)


# Plane silhouettes, nose up, in a unit box (0..1 across, 0..1 down); one per plane type and a few for
# enemies. They are drawn filled, with a lighter canopy and a darker outline.
PLANE_SHAPES = {
    # type 1: a classic straight-wing fighter
    "fighter": [(0.5, 0.02), (0.58, 0.22), (0.6, 0.42), (0.97, 0.6), (0.97, 0.7), (0.6, 0.66), (0.58, 0.84),
                (0.72, 0.95), (0.72, 1.0), (0.5, 0.94), (0.28, 1.0), (0.28, 0.95), (0.42, 0.84), (0.4, 0.66),
                (0.03, 0.7), (0.03, 0.6), (0.4, 0.42), (0.42, 0.22)],
    # type 2: a delta wing
    "delta": [(0.5, 0.0), (0.57, 0.25), (0.98, 0.82), (0.98, 0.92), (0.62, 0.84), (0.6, 0.98), (0.5, 0.92),
              (0.4, 0.98), (0.38, 0.84), (0.02, 0.92), (0.02, 0.82), (0.43, 0.25)],
    # type 3: a heavy forward-swept gunship
    "heavy": [(0.5, 0.0), (0.62, 0.12), (0.64, 0.34), (0.9, 0.24), (1.0, 0.3), (0.92, 0.62), (0.66, 0.66),
              (0.66, 0.86), (0.8, 1.0), (0.2, 1.0), (0.34, 0.86), (0.34, 0.66), (0.08, 0.62), (0.0, 0.3),
              (0.1, 0.24), (0.36, 0.34), (0.38, 0.12)],
    # enemies face down; these are drawn flipped
    "dart": [(0.5, 0.0), (0.64, 0.3), (1.0, 0.55), (1.0, 0.66), (0.62, 0.62), (0.56, 1.0), (0.44, 1.0),
             (0.38, 0.62), (0.0, 0.66), (0.0, 0.55), (0.36, 0.3)],
    "saucer": [(0.5, 0.05), (0.75, 0.12), (0.95, 0.35), (1.0, 0.5), (0.95, 0.65), (0.75, 0.88), (0.5, 0.95),
               (0.25, 0.88), (0.05, 0.65), (0.0, 0.5), (0.05, 0.35), (0.25, 0.12)],
    "bomber": [(0.5, 0.0), (0.6, 0.1), (0.62, 0.3), (1.0, 0.42), (1.0, 0.56), (0.62, 0.58), (0.6, 0.8),
               (0.8, 0.92), (0.8, 1.0), (0.2, 1.0), (0.2, 0.92), (0.4, 0.8), (0.38, 0.58), (0.0, 0.56),
               (0.0, 0.42), (0.38, 0.3), (0.4, 0.1)],
    "claw": [(0.5, 0.1), (0.7, 0.0), (0.85, 0.2), (1.0, 0.15), (0.92, 0.55), (0.65, 0.7), (0.56, 1.0),
             (0.44, 1.0), (0.35, 0.7), (0.08, 0.55), (0.0, 0.15), (0.15, 0.2), (0.3, 0.0)],
}


def plane(w, h, color, shape="fighter", flip=False, bank=0.0, canopy=CYAN):
    """A plane silhouette; bank squeezes one wing (negative: left, positive: right) for the bank frames."""
    pts = PLANE_SHAPES[shape]
    if bank:
        pts = [((x - 0.5) * (1 - abs(bank) * 0.35 * (1 if (x - 0.5) * bank > 0 else 0.4)) + 0.5, y)
               for x, y in pts]
    if flip:
        pts = [(x, 1 - y) for x, y in pts]

    def paint(d, s):
        pad = 0.04
        p = [((pad + x * (1 - 2 * pad)) * w * s, (pad + y * (1 - 2 * pad)) * h * s) for x, y in pts]
        d.polygon(p, fill=rgba(color), outline=rgba(darker(color, 0.55)), width=max(1, s * 2))
        # a lighter spine and a canopy
        cx = w * s / 2
        top, bottom = (0.9, 0.3) if flip else (0.1, 0.7)
        d.line([(cx, h * s * top), (cx, h * s * bottom)], fill=rgba(lighter(color, 0.45)), width=max(1, int(w * s * 0.06)))
        cy = h * s * (0.7 if flip else 0.3)
        rx, ry = w * s * 0.06, h * s * 0.09
        d.ellipse([cx - rx, cy - ry, cx + rx, cy + ry], fill=rgba(canopy), outline=rgba(darker(canopy, 0.5)), width=s)
    return smooth(w, h, paint)


def flame(w, h, color, phase=0):
    """An engine jet pointing down: a hot core fading into the colour."""
    def paint(d, s):
        cx = w * s / 2
        length = h * s * (0.85 + 0.15 * phase)
        for i in range(8):
            t = i / 7
            hw = w * s / 2 * (1 - 0.7 * t)
            ln = length * (1 - 0.45 * t)
            col = mix(color, WHITE, t)
            d.polygon([(cx - hw, 0), (cx + hw, 0), (cx, ln)], fill=rgba(col, int(80 + 175 * t)))
    return smooth(w, h, paint)


def burst(size, color, t, rays=10, seed=0):
    """A blast at stage t in 0..1: grows, turns from white through the colour to smoke, fades."""
    import random
    rnd = random.Random(seed)
    angles = [rnd.uniform(0, 360) for _ in range(rays)]
    lengths = [rnd.uniform(0.6, 1.0) for _ in range(rays)]

    def paint(d, s):
        c = size * s / 2
        r = c * (0.25 + 0.7 * t)
        hot = mix(WHITE, color, min(1, t * 1.6))
        smoke = mix(color, (70, 60, 60), max(0, t - 0.5) * 2)
        a = int(255 * (1 - max(0, t - 0.6) / 0.4 * 0.9))
        d.ellipse([c - r, c - r, c + r, c + r], fill=rgba(smoke, int(a * 0.8)))
        r2 = r * (0.75 - 0.4 * t)
        d.ellipse([c - r2, c - r2, c + r2, c + r2], fill=rgba(hot, a))
        for ang, ln in zip(angles, lengths):
            rad = math.radians(ang)
            ex, ey = c + math.cos(rad) * r * ln * 1.15, c + math.sin(rad) * r * ln * 1.15
            d.line([(c, c), (ex, ey)], fill=rgba(lighter(color, 0.3), int(a * (1 - t))), width=max(1, int(s * size / 30)))
    return glow(smooth(size, size, paint), max(1, size // 16), 0.8)


def vertical_gradient(w, h, top, bottom):
    img = Image.new("RGB", (w, h))
    d = ImageDraw.Draw(img)
    for y in range(h):
        d.line([(0, y), (w, y)], fill=mix(top, bottom, y / max(1, h - 1)))
    return img
