"""Bitmap fonts in the text .fnt format with one page picture, rasterised from the CJK TTF."""
import os

from PIL import Image, ImageDraw

from . import canvas, output

PAD = 1


def write_font(fnt_rel, chars, size, color, stroke=0, stroke_color=canvas.DARK, page_width=1024):
    """Renders every character of chars (deduplicated, in code-point order) and writes the .fnt and page."""
    face = canvas.font(size)
    ascent, descent = face.getmetrics()
    line_height = ascent + descent + stroke * 2
    glyphs = []
    for ch in sorted(set(chars)):
        if ch in "\n\r\t":
            continue
        advance = int(round(face.getlength(ch))) + stroke
        box = face.getbbox(ch, stroke_width=stroke) if not ch.isspace() else None
        if not box or box[2] <= box[0]:
            glyphs.append((ch, None, 0, 0, advance))
            continue
        w, h = box[2] - box[0], box[3] - box[1]
        img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
        ImageDraw.Draw(img).text((-box[0], -box[1]), ch, font=face, fill=canvas.rgba(color),
                                 stroke_width=stroke, stroke_fill=canvas.rgba(stroke_color))
        glyphs.append((ch, img, box[0] + stroke, box[1] + stroke, advance))

    # shelf packing in code-point order: glyphs of one font are about one height
    x = y = shelf = 0
    places = []
    for ch, img, xo, yo, adv in glyphs:
        if img is None:
            places.append((0, 0))
            continue
        if x + img.width + PAD * 2 > page_width:
            x, y, shelf = 0, y + shelf + PAD, 0
        places.append((x + PAD, y + PAD))
        x += img.width + PAD
        shelf = max(shelf, img.height + PAD)
    height = (y + shelf + PAD + 3) // 4 * 4
    page = Image.new("RGBA", (page_width, max(4, height)), (0, 0, 0, 0))
    lines = []
    for (ch, img, xo, yo, adv), (px, py) in zip(glyphs, places):
        w = h = 0
        if img is not None:
            page.alpha_composite(img, (px, py))
            w, h = img.size
        lines.append("char id=%d x=%d y=%d width=%d height=%d xoffset=%d yoffset=%d xadvance=%d page=0 chnl=15"
                     % (ord(ch), px, py, w, h, xo, yo, adv))

    page_rel = fnt_rel[:-len(".fnt")] + ".png"
    output.save_png(page, page_rel)
    head = [
        'info face="WenQuanYi Micro Hei" size=%d bold=0 italic=0 charset="" unicode=1 stretchH=100 smooth=1 '
        'aa=1 padding=0,0,0,0 spacing=%d,%d outline=%d' % (size, PAD, PAD, stroke),
        "common lineHeight=%d base=%d scaleW=%d scaleH=%d pages=1 packed=0"
        % (line_height, ascent + stroke, page.width, page.height),
        'page id=0 file="%s"' % os.path.basename(page_rel),
        "chars count=%d" % len(lines),
    ]
    output.save_text("\n".join(head + lines) + "\n", fnt_rel)
