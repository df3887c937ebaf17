"""Sprite sheets: frames packed into one texture and listed in an XML property list (format 2).

Frames are packed in shelves, tallest first (ties by name), so the same frames always give the same
texture and list.
"""
import os

from PIL import Image

from . import output

PAD = 2


def _pack(frames, width):
    order = sorted(frames.items(), key=lambda kv: (-kv[1].height, -kv[1].width, kv[0]))
    x = y = shelf = 0
    places = {}
    for name, img in order:
        if x + img.width + PAD > width and x > 0:
            y += shelf + PAD
            x = shelf = 0
        places[name] = (x + PAD, y + PAD)
        x += img.width + PAD
        shelf = max(shelf, img.height)
    return places, y + shelf + PAD * 2


def _choose_width(frames):
    area = sum((f.width + PAD) * (f.height + PAD) for f in frames.values())
    widest = max(f.width for f in frames.values()) + PAD * 2
    width = max(widest, int(area ** 0.5 * 1.08) + 1)
    return (width + 3) // 4 * 4


def write_sheet(frames, plist_rel, png_rel=None):
    """Writes the texture and its frame list; frames maps frame names to RGBA pictures."""
    if png_rel is None:
        png_rel = plist_rel[:-len(".plist")] + ".png"
    width = _choose_width(frames)
    places, height = _pack(frames, width)
    height = (height + 3) // 4 * 4
    texture = Image.new("RGBA", (width, height), (0, 0, 0, 0))
    entries = {}
    for name, (x, y) in places.items():
        img = frames[name]
        texture.alpha_composite(img.convert("RGBA"), (x, y))
        w, h = img.size
        entries[name] = {
            "frame": "{{%d,%d},{%d,%d}}" % (x, y, w, h),
            "offset": "{0,0}",
            "rotated": False,
            "sourceColorRect": "{{0,0},{%d,%d}}" % (w, h),
            "sourceSize": "{%d,%d}" % (w, h),
        }
    texture_name = os.path.basename(png_rel)
    output.save_png(texture, png_rel)
    output.save_plist({
        "frames": entries,
        "metadata": {
            "format": 2,
            "realTextureFileName": texture_name,
            "size": "{%d,%d}" % (width, height),
            "textureFileName": texture_name,
        },
    }, plist_rel)
    return texture.size
