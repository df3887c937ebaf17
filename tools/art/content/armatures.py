"""Skeletal animations in the game's armature format (res/README-armature.md): the loading animation, the
tutorial mascot, the transformed planes, the wingmen and the five bosses, each with its parts sheet.

Movement order is what the game plays by index:
- loading: loading1, loading2, loading3 (none loops; loading1 must complete);
- transformed plane f<T> and wingman l<W>: 0 transform in, 1 transform out, 2 stance (loops);
- boss b<n>: 0 entry of form 1 (named "b1"), 1 entry of form 2 ("b2"), 2 stance of form 1, 3 stance of form 2.
Boss bones are named as the boss table names them; every part is taller than 40 px, and every bone that a
part switches when it breaks has a second, broken display.
"""
import json

from PIL import Image

from artkit import canvas as c
from artkit.output import save_text
from artkit.sheet import write_sheet

from content.player import PLANE_TYPES


def bone(name, x=0, y=0, frames=(), parent=None, z=0, opacity=255, scale=None):
    b = {"name": name}
    if parent:
        b["parent"] = parent
    b.update({"x": x, "y": y, "z": z})
    if opacity != 255:
        b["opacity"] = opacity
    if scale is not None:
        b["scale"] = scale
    b["displays"] = [{"frame": f} for f in frames]
    return b


def movement(name, duration, bones, loop=False):
    return {"name": name, "duration": duration, "loop": loop, "bones": bones}


def keys(*pairs):
    """Keyframes from (frame, {values}) pairs."""
    return [dict({"frame": f}, **v) for f, v in pairs]


def write_armature(rel_json, sheet_name, frames, armatures):
    folder = rel_json.rsplit("/", 1)[0]
    write_sheet(frames, "%s/%s" % (folder, sheet_name))
    doc = {"sheets": [sheet_name], "armatures": armatures}
    save_text(json.dumps(doc, ensure_ascii=False, indent=1) + "\n", rel_json)


def loading():
    frames = {
        "loading_ring.png": c.ring(160, c.CYAN, 0.06),
        "loading_planet.png": c.glow_dot(70, c.BLUE, core=0.2),
        "loading_text.png": c.text_picture("加载中", 34, c.WHITE, stroke=2, stroke_color=c.BLUE),
    }
    bones = [bone("planet", frames=["loading_planet.png"]),
             bone("ring", frames=["loading_ring.png"], z=1),
             bone("text", y=-120, frames=["loading_text.png"], z=2)]
    moves = [
        movement("loading1", 30, {"ring": keys((0, {"scale": 0.2, "opacity": 0}), (30, {"scale": 1})),
                                  "planet": keys((0, {"scale": 0.2, "opacity": 0}), (30, {"scale": 1})),
                                  "text": keys((0, {"opacity": 0}), (30, {}))}),
        movement("loading2", 120, {"ring": keys((0, {"rotation": 0}), (120, {"rotation": 720})),
                                   "text": keys((0, {}), (60, {"opacity": 120}), (120, {}))}),
        movement("loading3", 30, {"ring": keys((0, {}), (30, {"scale": 2, "opacity": 0})),
                                  "planet": keys((0, {}), (30, {"scale": 0.2, "opacity": 0})),
                                  "text": keys((0, {}), (30, {"opacity": 0}))}),
    ]
    write_armature("res/animation/loading.json", "loading_parts.plist", frames,
                   [{"name": "loading", "bones": bones, "movements": moves}])


def mascot():
    frames = {
        "guide_mascot_body.png": c.panel(60, 44, c.BLUE, c.CYAN, radius=16, border_w=3),
        "guide_mascot_head.png": c.panel(56, 48, c.lighter(c.BLUE, 0.2), c.CYAN, radius=20, border_w=3),
        "guide_mascot_eye.png": c.glow_dot(14, c.CYAN, core=0.5),
        "guide_mascot_antenna.png": c.glow_dot(12, c.GOLD),
    }
    bones = [bone("body", x=40, y=26, frames=["guide_mascot_body.png"]),
             bone("head", parent="body", y=40, frames=["guide_mascot_head.png"], z=1),
             bone("eyeL", parent="head", x=-12, y=2, frames=["guide_mascot_eye.png"], z=1),
             bone("eyeR", parent="head", x=12, y=2, frames=["guide_mascot_eye.png"], z=1),
             bone("antenna", parent="head", y=30, frames=["guide_mascot_antenna.png"], z=1)]
    moves = [movement("idle", 60, {"head": keys((0, {"y": 40}), (30, {"y": 44, "rotation": 6}), (60, {"y": 40})),
                                   "antenna": keys((0, {}), (30, {"opacity": 120}), (60, {}))}, loop=True)]
    write_armature("res/guide/NewAnimation2.json", "NewAnimation2_parts.plist", frames,
                   [{"name": "NewAnimation2", "bones": bones, "movements": moves}])


def blade(w, h, color):
    return c.smooth(w, h, lambda d, s: d.polygon([(0, h * s * 0.5), (w * s, 0), (w * s * 0.8, h * s)],
                                                 fill=c.rgba(color), outline=c.rgba(c.darker(color, 0.5)), width=2 * s))


def transformed_planes():
    for t, (shape, col, size) in PLANE_TYPES.items():
        glow_col = c.lighter(col, 0.35)
        p = "f%d_" % t
        frames = {
            p + "body.png": c.glow(c.plane(size, size, glow_col, shape, canopy=c.GOLD), 4),
            p + "blade.png": blade(90, 44, c.GOLD),
            p + "core.png": c.glow_dot(40, c.GOLD),
        }
        bones = [bone("bladeL", x=-40, y=-10, frames=[p + "blade.png"], z=-1, scale=0.5),
                 bone("bladeR", x=40, y=-10, frames=[p + "blade.png"], z=-1, scale=0.5),
                 bone("body", frames=[p + "body.png"]),
                 bone("core", y=-20, frames=[p + "core.png"], z=1)]
        bones[1]["scaleX"] = -0.5
        bones[1]["scaleY"] = 0.5
        del bones[1]["scale"]
        out = {"x": 130, "y": -30}
        moves = [
            movement("transform", 24, {"bladeL": keys((0, {}), (24, {"x": -out["x"], "y": out["y"], "scale": 1})),
                                       "bladeR": keys((0, {}), (24, {"x": out["x"], "y": out["y"], "scaleX": -1, "scaleY": 1}))}),
            movement("restore", 24, {"bladeL": keys((0, {"x": -out["x"], "y": out["y"], "scale": 1}), (24, {})),
                                     "bladeR": keys((0, {"x": out["x"], "y": out["y"], "scaleX": -1, "scaleY": 1}), (24, {}))}),
            movement("stance", 30, {"bladeL": keys((0, {"x": -out["x"], "y": out["y"], "scale": 1})),
                                    "bladeR": keys((0, {"x": out["x"], "y": out["y"], "scaleX": -1, "scaleY": 1})),
                                    "core": keys((0, {"scale": 1}), (15, {"scale": 1.3}), (30, {"scale": 1}))}, loop=True),
        ]
        write_armature("res/player/f%d.json" % t, "f%d_parts.plist" % t, frames,
                       [{"name": "f%d" % t, "bones": bones, "movements": moves}])


def wingmen():
    for w in (1, 2, 3):
        col = [c.QUALITY[0], c.BLUE, (150, 60, 200)][w - 1]
        p = "l%d_" % w
        from content.items import wingman_picture
        pod = c.scale_to(wingman_picture(w * 3 - 2), 70, 70)
        frames = {p + "pod.png": pod, p + "fin.png": blade(36, 20, col)}
        bones = [bone("finL", x=-16, y=-6, frames=[p + "fin.png"], z=-1),
                 bone("finR", x=16, y=-6, frames=[p + "fin.png"], z=-1),
                 bone("pod", frames=[p + "pod.png"])]
        bones[1]["scaleX"] = -1
        moves = [
            movement("open", 20, {"finL": keys((0, {}), (20, {"x": -38})),
                                  "finR": keys((0, {}), (20, {"x": 38, "scaleX": -1}))}),
            movement("close", 20, {"finL": keys((0, {"x": -38}), (20, {})),
                                   "finR": keys((0, {"x": 38, "scaleX": -1}), (20, {}))}),
            movement("idle", 60, {"pod": keys((0, {"y": 0}), (30, {"y": 4}), (60, {"y": 0}))}, loop=True),
        ]
        write_armature("res/player/l%d.json" % w, "l%d_parts.plist" % w, frames,
                       [{"name": "l%d" % w, "bones": bones, "movements": moves}])


# The bosses' bones by form, as the boss table names them: form-1 parts, form-2 parts, the decoration
# bones hidden with a part ({part: [bones]}, by form), and the bones switched to a broken display.
BOSSES = {
    1: {"form1": ["w1", "w2"], "form2": ["w1", "w2", "w3", "w4"],
        "decor2": {"w1": ["sw1_1", "sw1_2"], "w2": ["sw2_1", "sw2_2"], "w3": ["sw3"], "w4": ["sw4"]},
        "changes": ["sw3", "sw4"], "color": (170, 60, 60)},
    2: {"form1": ["w1", "w2", "w3"], "form2": ["w4", "w5", "w6", "w7", "w8"], "changes": ["w6", "w7", "w8"],
        "color": (60, 120, 170)},
    3: {"form1": ["w1", "w2", "w3", "w4"], "form2": ["w5", "w6", "w7", "w8", "w9", "w10"],
        "decor1": {"w%d" % i: ["sw%d_%d" % (i, k) for k in range(1, 5)] for i in range(1, 5)},
        "color": (120, 70, 160)},
    4: {"form1": ["w%d" % i for i in range(1, 7)], "form2": ["w%d" % i for i in range(7, 15)],
        "color": (70, 140, 90)},
    5: {"form1": ["w1", "w2", "w3", "w4"], "form2": ["w%d" % i for i in range(5, 12)],
        "decor2": {"w5": ["sw5"], "w6": ["sw6"]}, "changes": ["w5", "w6"], "color": (180, 130, 40)},
}


def turret(color, broken=False):
    """A weapon part, 56 x 64: a mount with a barrel pointing down (the part fires from its lower end)."""
    col = (90, 90, 95) if broken else color

    def paint(d, s):
        d.rounded_rectangle([6 * s, 4 * s, 50 * s, 40 * s], radius=10 * s, fill=c.rgba(col),
                            outline=c.rgba(c.darker(col, 0.6)), width=2 * s)
        if broken:
            d.line([(10 * s, 8 * s), (30 * s, 30 * s), (44 * s, 14 * s)], fill=c.rgba(c.DARK), width=3 * s)
        else:
            d.rectangle([22 * s, 34 * s, 34 * s, 62 * s], fill=c.rgba(c.lighter(col, 0.3)),
                        outline=c.rgba(c.darker(col, 0.6)), width=2 * s)
            d.ellipse([20 * s, 12 * s, 36 * s, 28 * s], fill=c.rgba(c.RED))
    return c.smooth(56, 64, paint)


def barrel(color):
    return c.smooth(20, 34, lambda d, s: d.rounded_rectangle([2 * s, 0, 18 * s, 34 * s], radius=6 * s,
                                                              fill=c.rgba(c.lighter(color, 0.2)),
                                                              outline=c.rgba(c.darker(color, 0.6)), width=2 * s))


def hull(color, w, h, second):
    col = c.darker(color, 0.25) if second else color
    img = c.plane(w, h, col, "bomber" if not second else "claw", flip=True, canopy=c.RED)
    return c.glow(img, 3)


def part_places(names, ring):
    """Places in rows of four below the hull's centre, left and right in pairs and an odd last part on
    the centre line; the form-2 parts (ring 1) sit one row further down, so the boss stays within 340 px."""
    places = {}
    for i, name in enumerate(names):
        row, j = i // 4, (i % 4) // 2
        side = -1 if i % 2 == 0 else 1
        x = 0 if (i == len(names) - 1 and len(names) % 2 == 1) else side * (60 + 80 * j)
        places[name] = (x, -30 - 70 * (row + ring))
    return places


def boss(n):
    spec = BOSSES[n]
    col = spec["color"]
    p = "b%d_" % n
    frames = {p + "hull1.png": hull(col, 360, 260, False), p + "hull2.png": hull(col, 380, 280, True),
              p + "part.png": turret(col), p + "part_broken.png": turret(col, broken=True),
              p + "part2.png": turret(c.lighter(col, 0.25)), p + "barrel.png": barrel(col),
              p + "barrel_broken.png": barrel((90, 90, 95))}
    form1, form2 = spec["form1"], spec["form2"]
    only1 = [b for b in form1 if b not in form2]
    only2 = [b for b in form2 if b not in form1]
    changes = set(spec.get("changes", []))
    places = part_places(form1, 0)
    places.update({k: v for k, v in part_places(only2, 1).items()})

    # Every bone is visible at rest; a form's movements hide the other form's bones by opacity keys. A
    # form's own part bones get no keys in its stance, since a locked part turns its bone itself.
    bones = [bone("hull1", frames=[p + "hull1.png"], z=-2), bone("hull2", frames=[p + "hull2.png"], z=-3)]
    decor_of = {}
    for form_key in ("decor1", "decor2"):
        for part, decor in spec.get(form_key, {}).items():
            decor_of.setdefault(part, []).extend((d, form_key) for d in decor)
    form1_only, form2_only = ["hull1"], ["hull2"]
    for name in form1 + only2:
        x, y = places[name]
        picture = p + ("part.png" if name in form1 else "part2.png")
        shows = [picture, p + "part_broken.png"] if name in changes else [picture]
        bones.append(bone(name, x=x, y=y, frames=shows))
        (form2_only if name in only2 else form1_only if name in only1 else []).append(name)
        for k, (d, form_key) in enumerate(decor_of.get(name, [])):
            dx = (-26 if k % 2 == 0 else 26) * (1 + k // 2 * 0.6)
            shows = [p + "barrel.png", p + "barrel_broken.png"] if d in changes else [p + "barrel.png"]
            bones.append(bone(d, x=x + dx, y=y - 24, frames=shows, z=-1))
            (form2_only if form_key == "decor2" else form1_only).append(d)

    def hidden(names):
        return {nm: keys((0, {"opacity": 0})) for nm in names}

    entry1 = hidden(form2_only)
    entry1["hull1"] = keys((0, {"scale": 0.8, "opacity": 0}), (60, {"scale": 1}))
    entry2 = {nm: keys((0, {"opacity": 255}), (45, {"opacity": 0})) for nm in form1_only}
    entry2.update({nm: keys((15, {"opacity": 0}), (60, {"opacity": 255})) for nm in form2_only})
    entry2["hull2"] = keys((0, {"opacity": 0, "scale": 1.2}), (60, {"opacity": 255, "scale": 1}))
    stance1 = hidden(form2_only)
    stance1["hull1"] = keys((0, {"y": 0}), (60, {"y": 6}), (120, {"y": 0}))
    stance2 = hidden(form1_only)
    stance2["hull2"] = keys((0, {"y": 0}), (60, {"y": 6}), (120, {"y": 0}))
    moves = [movement("b1", 60, entry1), movement("b2", 60, entry2),
             movement("stand1", 120, stance1, loop=True), movement("stand2", 120, stance2, loop=True)]
    write_armature("res/boss/b%d.json" % n, "b%d0.plist" % n, frames,
                   [{"name": "b%d" % n, "bones": bones, "movements": moves}])


def build():
    loading()
    mascot()
    transformed_planes()
    wingmen()
    for n in BOSSES:
        boss(n)
