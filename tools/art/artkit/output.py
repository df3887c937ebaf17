"""Writers that give the same bytes on every run: no timestamps, fixed encoder settings, sorted keys."""
import os
import plistlib

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))
written = []


def res_path(rel):
    """Absolute path of a repo-relative path such as res/prop/prop.png; folders are created."""
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    written.append(rel)
    return path


def save_png(image, rel):
    # Pillow writes no tIME or text chunks unless asked, so the bytes depend on the pixels alone.
    image.save(res_path(rel), "PNG", optimize=True)


def save_jpg(image, rel, quality=82):
    image.convert("RGB").save(res_path(rel), "JPEG", quality=quality, optimize=True, subsampling=2)


def save_plist(data, rel):
    with open(res_path(rel), "wb") as f:
        plistlib.dump(data, f, fmt=plistlib.FMT_XML, sort_keys=True)


def save_text(text, rel):
    with open(res_path(rel), "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def save_bytes(data, rel):
    with open(res_path(rel), "wb") as f:
        f.write(data)
