#!/usr/bin/env python3
"""Regenerates the stand-in resources under res/: pictures, sprite sheets, bitmap fonts, particle files,
skeletal animations and sounds. Runs the same way every time, so a second run writes the same bytes.

    python3 tools/art/generate.py [part ...]     (parts: see PARTS; default all)
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from content import armatures, backgrounds, battle, fonts, items, particles, player, sounds, ui  # noqa: E402
from content import topbar  # noqa: E402
from content import battleui  # noqa: E402
from content import mainroad  # noqa: E402
from content import menus_side  # noqa: E402

PARTS = {
    "battle": battle.build,
    "player": player.build,
    "items": items.build,
    "ui": ui.build,
    "backgrounds": backgrounds.build,
    "fonts": fonts.build,
    "particles": particles.build,
    "sounds": sounds.build,
    "armatures": armatures.build,
    "topbar": topbar.build,
    "battleui": battleui.build,
    "mainroad": mainroad.build,
    "menus_side": menus_side.build,
}


def main(argv):
    names = argv or list(PARTS)
    for name in names:
        print("art:", name, flush=True)
        PARTS[name]()


if __name__ == "__main__":
    main(sys.argv[1:])
