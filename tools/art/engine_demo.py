#!/usr/bin/python3
"""Writes the engine demo's small assets under res/engine-demo/: a sprite sheet that shows off what the
sheet reader handles (a trimmed frame, a frame stored turned a quarter clockwise) and a 9-slice panel.

    /usr/bin/python3 tools/art/engine_demo.py
"""
import os
import sys

from PIL import Image

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from artkit import canvas, output  # noqa: E402

OUT = "res/engine-demo/"


def trimmed(img):
    """The picture cut to its opaque pixels, where the cut lies in it, and the offset of the cut's centre
    from the picture's (y up)."""
    box = img.getbbox()
    cx = (box[0] + box[2]) / 2 - img.width / 2
    cy = img.height / 2 - (box[1] + box[3]) / 2
    return img.crop(box), box[:2], (cx, cy)


def sheet():
    ship = canvas.plane(96, 96, canvas.QUALITY[1], shape="fighter")
    star = Image.new("RGBA", (64, 64), (0, 0, 0, 0))
    star.alpha_composite(canvas.star(40, canvas.QUALITY[4]), (4, 18))  # off centre: trimmed with an offset
    star_cut, star_corner, star_offset = trimmed(star)
    beam = canvas.glow_capsule(24, 120, canvas.QUALITY[3])  # tall and thin: stored turned
    beam_turned = beam.rotate(-90, expand=True)

    places = {"ship.png": (2, 2), "star.png": (100, 2), "beam.png": (2, 100)}
    texture = Image.new("RGBA", (160, 128), (0, 0, 0, 0))
    texture.alpha_composite(ship, places["ship.png"])
    texture.alpha_composite(star_cut, places["star.png"])
    texture.alpha_composite(beam_turned, places["beam.png"])

    def entry(name, size, source, offset=(0, 0), rotated=False, corner=(0, 0)):
        x, y = places[name]
        return {
            "frame": "{{%d,%d},{%d,%d}}" % (x, y, size[0], size[1]),
            "offset": "{%g,%g}" % offset,
            "rotated": rotated,
            "sourceColorRect": "{{%d,%d},{%d,%d}}" % (corner + size),
            "sourceSize": "{%d,%d}" % source,
        }

    frames = {
        "ship.png": entry("ship.png", ship.size, ship.size),
        "star.png": entry("star.png", star_cut.size, star.size, star_offset, corner=star_corner),
        "beam.png": entry("beam.png", beam.size, beam.size, rotated=True),
    }
    output.save_png(texture, OUT + "demo.png")
    output.save_plist({"frames": frames, "metadata": {"format": 2, "textureFileName": "demo.png",
                                                      "size": "{160,128}"}}, OUT + "demo.plist")


def panel():
    # Caps of 16 all round: the demo stretches it to a wide box.
    output.save_png(canvas.panel(48, 48, (28, 40, 78), canvas.QUALITY[1], radius=12, border_w=4), OUT + "panel.png")


if __name__ == "__main__":
    sheet()
    panel()
