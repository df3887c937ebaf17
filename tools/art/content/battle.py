"""Battle art: bullets, enemy planes and jets, explosions, hit bursts, the bomb blast, pickups and their
banners, the boss warning, the result banners and the resume count."""
import math

from PIL import Image, ImageDraw

from artkit import canvas as c
from artkit.sheet import write_sheet

# Bullet palette. The firing tables pick bullets by these names; the sizes make the hit boxes.
PLAYER_BOLT_COLORS = [c.CYAN, c.BLUE, c.QUALITY[0], c.QUALITY[2], c.GOLD]
ENEMY_DOT_COLORS = [c.RED, c.PINK, c.ORANGE, c.GOLD, (255, 80, 200), (140, 90, 255), c.CYAN, (120, 255, 120),
                    (255, 255, 255), (255, 140, 60), (200, 60, 255), (60, 200, 255)]


def player_bullets():
    frames = {}
    for i in range(1, 16):
        col = PLAYER_BOLT_COLORS[(i - 1) % 5]
        w, h = (12, 28) if i <= 5 else (14, 30) if i <= 10 else (16, 32)
        frames["jt%d.png" % i] = c.glow_capsule(w, h, col)
    for i in range(1, 10):
        col = PLAYER_BOLT_COLORS[(i - 1) % 5]
        frames["z20%d.png" % i] = c.glow_dot(14, col)
        frames["zb20%d.png" % i] = c.glow_dot(20, c.lighter(col, 0.2))
        for k in (1, 2):
            frames["ff%d_%d.png" % (i, k)] = missile(col, k)
    write_sheet(frames, "res/player/bullet.plist")


def missile(color, phase):
    """A small missile with a flickering tail, pointing up."""
    img = Image.new("RGBA", (16, 30), (0, 0, 0, 0))
    tail = c.flame(10, 12 if phase == 1 else 15, color)
    img.alpha_composite(tail, (3, 16))
    body = c.smooth(16, 20, lambda d, s: (
        d.polygon([(8 * s, 0), (12 * s, 6 * s), (12 * s, 18 * s), (4 * s, 18 * s), (4 * s, 6 * s)],
                  fill=c.rgba(c.lighter(color, 0.5)), outline=c.rgba(c.darker(color, 0.3)), width=s),
        d.polygon([(4 * s, 12 * s), (0, 19 * s), (4 * s, 18 * s)], fill=c.rgba(color)),
        d.polygon([(12 * s, 12 * s), (16 * s, 19 * s), (12 * s, 18 * s)], fill=c.rgba(color))))
    img.alpha_composite(body, (0, 0))
    return img


def enemy_bullets():
    frames = {}
    for i, col in enumerate(ENEMY_DOT_COLORS, start=1):
        size = 14 + (i % 4) * 4
        frames["z%d.png" % i] = c.glow_dot(size, col)
        # the same bullet pulsing, for bullet types that give it a quantity (up to 4)
        for k in range(1, 5):
            img = Image.new("RGBA", (size + 4, size + 4), (0, 0, 0, 0))
            frames["z%d_%d.png" % (i, k)] = c.paste_center(img, c.glow_dot(size + (k % 2) * 4 - 2, col, core=0.3 + 0.05 * k))
    # pulsing bullets for the tables' animated bullet types: "zq<n>" with quantity 4
    for i in range(1, 5):
        col = ENEMY_DOT_COLORS[(i * 3) % len(ENEMY_DOT_COLORS)]
        for k in range(1, 5):
            size = 18 + (k % 2) * 4 + (2 if k == 3 else 0)
            img = Image.new("RGBA", (26, 26), (0, 0, 0, 0))
            frames["zq%d_%d.png" % (i, k)] = c.paste_center(img, c.glow_dot(size, col, core=0.3 + 0.05 * k))
    # long needles
    for i in range(1, 4):
        frames["zn%d.png" % i] = c.glow_capsule(10, 26, ENEMY_DOT_COLORS[i])
    write_sheet(frames, "res/enemy/bullet.plist")


ENEMY_KINDS = ["dart", "saucer", "bomber", "claw", "fighter", "delta", "heavy"]
ENEMY_COLORS = [(190, 60, 60), (120, 120, 140), (150, 60, 170), (200, 120, 40), (80, 140, 90), (170, 40, 90),
                (90, 90, 200)]


def enemy_planes():
    frames = {}
    for i in range(1, 21):
        kind = ENEMY_KINDS[(i - 1) % len(ENEMY_KINDS)]
        col = ENEMY_COLORS[(i * 3) % len(ENEMY_COLORS)]
        size = 90 + ((i - 1) // 7) * 40 + (i % 3) * 10
        frames["x%d.png" % i] = c.plane(size, size, col, kind, flip=True, canopy=c.RED)
    # jets: family "jet00<k>" shows "jet00<k>0.png" and flickers through "jet00<k>0/1/2.png"; they point up
    # because enemies fly nose down
    jet_sizes = [(18, 40), (24, 52), (30, 64), (14, 30), (36, 80)]
    for k, (w, h) in enumerate(jet_sizes):
        col = [c.ORANGE, c.CYAN, c.RED, c.GOLD, (200, 80, 255)][k]
        for phase in range(3):
            img = c.flame(w, h, col, phase=phase / 2)
            frames["jet00%d%d.png" % (k, phase)] = img.transpose(Image.FLIP_TOP_BOTTOM)
    # bosses are drawn by their skeletons; their records' own picture is an empty frame
    for n in range(1, 6):
        frames["b%d.png" % n] = Image.new("RGBA", (8, 8), (0, 0, 0, 0))
    write_sheet(frames, "res/enemy/plane.plist")


def enemy_lasers():
    frames = {}
    for i, col in enumerate([c.RED, (200, 80, 255), c.ORANGE], start=1):
        for k in range(1, 5):
            frames["elaser%d_%d.png" % (i, k)] = beam_strip(48, 1140, col, k)
        for k in range(1, 7):
            frames["elaser%d_yb_%d.png" % (i, k)] = warning_strip(12, 1140, col, k)
    write_sheet(frames, "res/enemy/laser/e_laser.plist")


def beam_strip(w, h, color, phase):
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    for x in range(w):
        t = 1 - abs(x - (w - 1) / 2) / (w / 2)
        wobble = 0.85 + 0.15 * math.sin(phase * 1.7 + x * 0.3)
        col = c.mix(color, c.WHITE, max(0, t * 1.4 - 0.4))
        d.line([(x, 0), (x, h)], fill=c.rgba(col, int(255 * min(1, t * 1.6) * wobble)))
    return img


def warning_strip(w, h, color, phase):
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    dash = 40
    for y in range(-dash * 2, h, dash * 2):
        y0 = y + phase * dash * 2 // 6
        d.rectangle([w // 2 - 2, y0, w // 2 + 1, y0 + dash], fill=c.rgba(color, 200))
    return img


def explosions():
    write_sheet({"burn%d.png" % i: c.burst(96, c.ORANGE, (i - 1) / 5, seed=1) for i in range(1, 7)},
                "res/animation/burn.plist")
    write_sheet({"hit%d.png" % i: c.burst(32, c.GOLD, (i - 1) / 4, rays=6, seed=2) for i in range(1, 6)},
                "res/animation/hit.plist")
    frames = {}
    for i in range(1, 22):
        t = (i - 1) / 20
        frames["bb2_%d.png" % i] = c.burst(176, (120, 200, 255), t, rays=16, seed=3)
    write_sheet(frames, "res/animation/bb_anim.plist")


def gem(size, color, phase, count):
    """A star-diamond gem turning: its width follows the turn."""
    squeeze = 0.35 + 0.65 * abs(math.cos(math.pi * (phase - 1) / count))

    def paint(d, s):
        cx, cy = size * s / 2, size * s / 2
        hw = size * s * 0.42 * squeeze
        top, mid, bottom = size * s * 0.08, size * s * 0.38, size * s * 0.94
        pts = [(cx - hw, mid), (cx - hw * 0.55, top), (cx + hw * 0.55, top), (cx + hw, mid), (cx, bottom)]
        d.polygon(pts, fill=c.rgba(color), outline=c.rgba(c.darker(color, 0.5)), width=s)
        d.polygon([(cx - hw * 0.55, top), (cx + hw * 0.55, top), (cx + hw * 0.3, mid), (cx - hw * 0.3, mid)],
                  fill=c.rgba(c.lighter(color, 0.55)))
        d.polygon([(cx - hw * 0.3, mid), (cx + hw * 0.3, mid), (cx, bottom)], fill=c.rgba(c.lighter(color, 0.25)))
    return c.glow(c.smooth(size, size, paint), 2)


def power_orb(size, color, label, phase):
    def paint(d, s):
        r = size * s / 2
        pulse = 0.9 + 0.1 * math.sin(phase * math.pi / 2)
        rr = r * pulse
        d.ellipse([r - rr, r - rr, r + rr, r + rr], fill=c.rgba(c.darker(color, 0.2)),
                  outline=c.rgba(c.lighter(color, 0.6)), width=2 * s)
        d.ellipse([r - rr * 0.7, r - rr * 0.85, r + rr * 0.4, r - rr * 0.1], fill=c.rgba(c.WHITE, 70))
    img = c.smooth(size, size, paint)
    c.draw_text_center(img, label, int(size * 0.5), c.WHITE, stroke=2, stroke_color=c.darker(color, 0.6))
    return c.glow(img, 2)


def rewards():
    frames = {}
    for name, col in (("green", c.QUALITY[0]), ("blue", (60, 160, 255)), ("purple", (190, 70, 230))):
        for i in range(1, 7):
            frames["%s%d.png" % (name, i)] = gem(36, col, i, 6)
    for name, col, label in (("upgrade20", c.ORANGE, "P"), ("upgrade30", c.RED, "P+"),
                             ("protect", c.BLUE, "盾"), ("hp", c.QUALITY[0], "+")):
        for i in range(1, 5):
            frames["%s%d.png" % (name, i)] = power_orb(44, col, label, i)
    frames["circle.png"] = c.ring(60, c.WHITE, 0.06, alpha=200)
    # pickup banners and float texts
    frames["baozou glow.png"] = glow_bar(200, 70, c.RED)
    frames["bao.png"] = c.text_picture("暴", 40, c.GOLD, stroke=3, stroke_color=c.RED)
    frames["zou.png"] = c.text_picture("走", 40, c.GOLD, stroke=3, stroke_color=c.RED)
    frames["shengji glow.png"] = glow_bar(200, 70, c.ORANGE)
    frames["shengji.png"] = c.text_picture("升级", 34, c.GOLD, stroke=3, stroke_color=c.darker(c.ORANGE))
    frames["zhuangbei.png"] = c.text_picture("火力", 34, c.GOLD, stroke=3, stroke_color=c.darker(c.ORANGE))
    frames["green point.png"] = glow_bar(120, 60, c.QUALITY[0])
    frames["shengming.png"] = c.text_picture("生命", 32, c.WHITE, stroke=3, stroke_color=c.QUALITY[0])
    frames["huifu.png"] = c.text_picture("恢复", 32, c.WHITE, stroke=3, stroke_color=c.QUALITY[0])
    frames["guangneng.png"] = c.text_picture("光能", 32, c.WHITE, stroke=3, stroke_color=c.BLUE)
    frames["hudun.png"] = c.text_picture("护盾", 32, c.WHITE, stroke=3, stroke_color=c.BLUE)
    frames["xingkonghedan.png"] = c.text_picture("星空核弹", 34, c.GOLD, stroke=3, stroke_color=c.RED)
    frames["chaojihudu.png"] = c.text_picture("超级护盾", 34, c.CYAN, stroke=3, stroke_color=c.BLUE)
    write_sheet(frames, "res/reward/reward.plist")


def glow_bar(w, h, color):
    def paint(d, s):
        for i in range(10):
            t = i / 9
            d.ellipse([w * s * t * 0.4, h * s * t * 0.4, w * s * (1 - t * 0.4), h * s * (1 - t * 0.4)],
                      fill=c.rgba(c.mix(color, c.WHITE, t * 0.6), int(20 + 20 * t)))
    return c.smooth(w, h, paint)


def jets():
    frames = {}
    sizes = {1: (16, 40), 2: (18, 44), 3: (22, 50)}
    for q, name in enumerate(c.QUALITY_NAMES):
        for t, (w, h) in sizes.items():
            for k in (1, 2):
                frames["%s%d_%d.png" % (name, t, k)] = c.flame(w, h, c.QUALITY[q], phase=1.0 if k == 1 else 0.6)
    write_sheet(frames, "res/jet/jet.plist")


def warning():
    frames = {}
    frames["warning_arrow.png"] = c.smooth(30, 40, lambda d, s: d.polygon(
        [(0, 0), (14 * s, 0), (30 * s, 20 * s), (14 * s, 40 * s), (0, 40 * s), (16 * s, 20 * s)],
        fill=c.rgba(c.RED, 220)))
    frames["warning_e.png"] = sign(260, 56, "WARNING")
    frames["warning_c.png"] = sign(260, 56, "警告 警告")
    frames["warning_img.png"] = hazard(110)
    white = c.panel(420, 150, (60, 0, 0), c.WHITE, radius=10, border_w=6, gloss=False)
    frames["warning_white.png"] = c.draw_text_center(white, "BOSS来袭", 64, c.WHITE, stroke=3, stroke_color=c.RED)
    black = c.panel(420, 150, (20, 0, 0), c.RED, radius=10, border_w=6, gloss=False)
    frames["warning_black.png"] = c.draw_text_center(black, "BOSS来袭", 64, c.RED, stroke=3, stroke_color=c.DARK)
    write_sheet(frames, "res/animation/warn.plist")


def sign(w, h, text):
    img = c.panel(w, h, (90, 0, 0), c.RED, radius=6, border_w=3, gloss=False)
    return c.draw_text_center(img, text, int(h * 0.6), c.GOLD, stroke=2, stroke_color=c.DARK)


def hazard(size):
    def paint(d, s):
        d.polygon([(size * s / 2, 4 * s), (size * s - 4 * s, size * s - 8 * s), (4 * s, size * s - 8 * s)],
                  fill=c.rgba(c.GOLD), outline=c.rgba(c.RED), width=6 * s)
    img = c.smooth(size, size, paint)
    return c.draw_text_center(img, "!", int(size * 0.55), c.DARK, dy=size // 10)


def results():
    frames = {}
    frames["game_over_win_text1.png"] = c.text_picture("战斗", 72, c.GOLD, stroke=4, stroke_color=c.darker(c.ORANGE), halo=4)
    frames["game_over_win_text2.png"] = c.text_picture("胜利", 72, c.GOLD, stroke=4, stroke_color=c.darker(c.ORANGE), halo=4)
    frames["game_over_win_bg.png"] = c.panel(420, 150, c.darker(c.BLUE, 0.3), c.GOLD, radius=40, border_w=6)
    frames["game_over_win_light.png"] = rays(420, c.GOLD)
    frames["game_over_win_wing.png"] = wing(220, 130, c.GOLD, droop=False)
    frames["game_over_lose_text.png"] = c.text_picture("战斗失败", 64, (200, 200, 210), stroke=4, stroke_color=c.DARK)
    frames["game_over_lose_bg.png"] = c.panel(420, 140, (50, 50, 60), (120, 120, 130), radius=40, border_w=6)
    frames["game_over_lose_wing.png"] = wing(200, 120, (120, 120, 130), droop=True)
    write_sheet(frames, "res/animation/game_over.plist")


def rays(size, color, n=16):
    def paint(d, s):
        cx = cy = size * s / 2
        for i in range(n):
            a0 = math.radians(i * 360 / n)
            a1 = math.radians(i * 360 / n + 360 / n / 2)
            r = size * s / 2
            d.polygon([(cx, cy), (cx + r * math.cos(a0), cy + r * math.sin(a0)),
                       (cx + r * math.cos(a1), cy + r * math.sin(a1))], fill=c.rgba(color, 90))
    return c.smooth(size, size, paint)


def wing(w, h, color, droop):
    """A left wing: feathers fanning up and to the left from its bottom-right corner (or hanging down
    from its top-right corner when drooping), so the corner anchors pin it to the banner."""
    def paint(d, s):
        for k in range(5):
            t = k / 4
            if droop:
                pts = [(w * s, 0), (w * s * (0.1 + 0.15 * t), h * s * (0.25 + 0.7 * t)), (w * s * 0.5, h * s * 0.1)]
            else:
                pts = [(w * s, h * s), (w * s * (0.05 + 0.15 * t), h * s * (0.05 + 0.6 * t)), (w * s * 0.55, h * s * 0.9)]
            d.polygon(pts, fill=c.rgba(c.mix(color, c.WHITE, 0.15 * k)), outline=c.rgba(c.darker(color, 0.4)), width=s)
    return c.smooth(w, h, paint)


def resume_count():
    frames = {"num%d.png" % n: c.text_picture(str(n), 110, c.GOLD, stroke=6, stroke_color=c.darker(c.ORANGE, 0.5), halo=3)
              for n in (1, 2, 3)}
    write_sheet(frames, "res/animation/num_anim.plist")


def hp_bars():
    from artkit.output import save_png
    fills = [c.RED, c.ORANGE, (200, 60, 255), c.GOLD]
    for n, col in enumerate(fills):
        back = c.panel(84, 12, (30, 30, 40), (10, 10, 10), radius=4, border_w=2, gloss=False)
        fill = c.panel(84, 12, col, c.darker(col, 0.3), radius=4, border_w=2)
        save_png(back, "res/enemy/hpBar/hpBar%d_0.png" % n)
        save_png(fill, "res/enemy/hpBar/hpBar%d_1.png" % n)


def build():
    player_bullets()
    enemy_bullets()
    enemy_planes()
    enemy_lasers()
    explosions()
    rewards()
    jets()
    warning()
    results()
    resume_count()
    hp_bars()
