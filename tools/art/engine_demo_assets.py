#!/usr/bin/python3
"""Writes the resources of the engine's demo scene and tests under res/engine-demo/ (all named r2_*):

- r2_demo_font.fnt + .png   a bitmap font rasterised from the CJK TTF (Chinese, digits, Latin letters);
- r2_pulse.plist + .png     a sheet of eight frames of a turning star, played as a frame animation;
- r2_spark.plist + .png     a particle system (a fountain of sparks);
- r2_walker.json + r2_walker_parts.plist/.png   an armature that waves and hops (res/README-armature.md).

Same bytes on every run. Needs Debian's python3-pil and fonts-wqy-microhei:

    /usr/bin/python3 tools/art/engine_demo_assets.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from artkit import canvas as c  # noqa: E402
from artkit.bmfont import write_font  # noqa: E402
from artkit.output import save_plist, save_png  # noqa: E402
from artkit.sheet import write_sheet  # noqa: E402
from content.armatures import bone, keys, movement, write_armature  # noqa: E402
from content.particles import emitter  # noqa: E402

FOLDER = "res/engine-demo"
FONT_CHARS = "位图字体引擎演示骨骼动画粒子中文标签：:/.-+ 0123456789" \
             "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
PULSE_FRAMES = 8


def demo_font():
    write_font(FOLDER + "/r2_demo_font.fnt", FONT_CHARS, 32, c.GOLD, stroke=2, stroke_color=c.NAVY,
               page_width=512)


def pulse_sheet():
    """A star that turns a tenth of a turn and brightens and dims over eight frames."""
    frames = {}
    for i in range(PULSE_FRAMES):
        t = i / PULSE_FRAMES
        glow = abs(0.5 - t) * 2
        star = c.star(64, c.mix(c.ORANGE, c.LEMON, glow))
        frames["r2_pulse_%d.png" % (i + 1)] = c.rotate(star, 72 * t)
    write_sheet(frames, FOLDER + "/r2_pulse.plist")


def spark_particles():
    save_png(c.sparkle(32, c.WHITE), FOLDER + "/r2_spark.png")
    save_plist(emitter("r2_spark.png", maxParticles=60, particleLifespan=1.2, particleLifespanVariance=0.3,
                       angle=90.0, angleVariance=25.0, speed=170.0, speedVariance=40.0, gravityy=-220.0,
                       startParticleSize=22.0, finishParticleSize=6.0,
                       startColorRed=0.4, startColorGreen=0.9, startColorBlue=1.0,
                       finishColorRed=0.1, finishColorGreen=0.4, finishColorBlue=1.0),
               FOLDER + "/r2_spark.plist")


def walker():
    """A little robot: a body with a head and two arms hung at the shoulders."""
    frames = {
        "r2_walker_body.png": c.panel(64, 80, c.BLUE, c.CYAN, radius=14, border_w=3),
        "r2_walker_head.png": c.glow_dot(52, c.CYAN, core=0.45),
        "r2_walker_arm.png": c.glow_capsule(16, 56, c.GOLD),
        "r2_walker_arm_broken.png": c.glow_capsule(16, 28, c.RED),
    }
    bones = [
        bone("body", frames=["r2_walker_body.png"]),
        bone("head", y=62, parent="body", frames=["r2_walker_head.png"], z=1),
        bone("arm_left", x=-40, y=26, parent="body", frames=["r2_walker_arm.png", "r2_walker_arm_broken.png"],
             z=-1),
        bone("arm_right", x=40, y=26, parent="body", frames=["r2_walker_arm.png", "r2_walker_arm_broken.png"],
             z=-1),
    ]
    # The arms turn about their shoulders: their pictures hang from the top.
    for b in bones[2:]:
        for d in b["displays"]:
            d["anchorY"] = 0.92
    moves = [
        movement("wave", 60, {
            "arm_right": keys((0, {"rotation": 0}), (30, {"rotation": -150}), (60, {"rotation": 0})),
            "arm_left": keys((0, {"rotation": 0}), (30, {"rotation": 20}), (60, {"rotation": 0})),
            "head": keys((0, {}), (30, {"y": 68, "rotation": -10}), (60, {})),
        }, loop=True),
        movement("hop", 30, {
            "body": keys((0, {}), (15, {"y": 40, "scaleY": 1.05}), (30, {})),
            "arm_left": keys((0, {}), (15, {"rotation": 60}), (30, {})),
            "arm_right": keys((0, {}), (15, {"rotation": -60}), (30, {})),
        }),
    ]
    write_armature(FOLDER + "/r2_walker.json", "r2_walker_parts.plist", frames,
                   [{"name": "r2_walker", "bones": bones, "movements": moves}])


def main():
    demo_font()
    pulse_sheet()
    spark_particles()
    walker()


if __name__ == "__main__":
    main()
