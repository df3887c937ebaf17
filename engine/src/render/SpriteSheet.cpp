/*
 * Reads a sprite sheet's property list into frames, in file order. parseSpriteSheet takes the
 * format from the metadata, sends every dict entry to the reader for that format and keeps what
 * isPlausible accepts. A broken frame is logged and left out, whereas a missing frames dict or an
 * unknown format refuses the whole sheet. dropFramesOutside is a separate, later step because it
 * needs the texture's size, which the parse does not have.
 */
#include "render/SpriteSheet.h"

#include <cmath>

#include "engine/Log.h"
#include "render/PropertyList.h"

namespace engine {
namespace {

// The pointer leads into `dict` and lives no longer than it. A value of another type counts as
// absent.
const std::string* textOf(const PlistValue& dict, std::string_view key) {
    const PlistValue* v = dict.find(key);
    return v && v->type() == PlistValue::Type::String ? &v->text() : nullptr;
}

std::optional<double> numberOf(const PlistValue& dict, std::string_view key) {
    const PlistValue* v = dict.find(key);
    return v ? v->number() : std::nullopt;
}

bool flagOf(const PlistValue& dict, std::string_view key) {
    const PlistValue* v = dict.find(key);
    // A missing entry, or one that is no flag, reads as false.
    return v && v->boolean().value_or(false);
}

// T has to be named by the caller, as it cannot be deduced from the arguments. Absent and
// malformed texts both give nullopt, so a reader's value_or default covers either case.
template <class T, class Parse>
std::optional<T> braceOf(const PlistValue& dict, std::string_view key, Parse parse) {
    const std::string* text = textOf(dict, key);
    return text ? parse(*text) : std::nullopt;
}

// Format 0: loose numbers.
std::optional<SheetFrame> readFormat0(const PlistValue& d) {
    auto x = numberOf(d, "x"), y = numberOf(d, "y"), w = numberOf(d, "width"), h = numberOf(d, "height");
    // Only these four are required; without the entries below the frame counts as untrimmed and
    // centred.
    if (!x || !y || !w || !h) return std::nullopt;
    SheetFrame f;
    f.rect = {*x, *y, *w, *h};
    f.offset = {numberOf(d, "offsetX").value_or(0), numberOf(d, "offsetY").value_or(0)};
    f.sourceSize = {numberOf(d, "originalWidth").value_or(*w), numberOf(d, "originalHeight").value_or(*h)};
    // Older tools wrote negative original sizes.
    f.sourceSize = {std::abs(f.sourceSize.width), std::abs(f.sourceSize.height)};
    return f;
}

// Formats 1 and 2: frame, offset, rotated (2 only), sourceSize.
std::optional<SheetFrame> readFormat2(const PlistValue& d, int format) {
    auto rect = braceOf<Rect>(d, "frame", parsePlistRect);
    if (!rect) return std::nullopt;
    SheetFrame f;
    f.rect = *rect;
    // A rotated entry in a format 1 sheet is ignored.
    f.rotated = format == 2 && flagOf(d, "rotated");
    f.offset = braceOf<Vec2>(d, "offset", parsePlistPoint).value_or(Vec2{});
    f.sourceSize = braceOf<Size>(d, "sourceSize", parsePlistSize).value_or(rect->size);
    return f;
}

// Format 3: textureRect's corner with spriteSize, spriteOffset, spriteSourceSize, textureRotated.
std::optional<SheetFrame> readFormat3(const PlistValue& d) {
    auto rect = braceOf<Rect>(d, "textureRect", parsePlistRect);
    if (!rect) return std::nullopt;
    SheetFrame f;
    // spriteSize, where present, overrides the rectangle's own size; the rectangle then supplies
    // just the corner.
    const Size size = braceOf<Size>(d, "spriteSize", parsePlistSize).value_or(rect->size);
    f.rect = {rect->minX(), rect->minY(), size.width, size.height};
    f.rotated = flagOf(d, "textureRotated");
    f.offset = braceOf<Vec2>(d, "spriteOffset", parsePlistPoint).value_or(Vec2{});
    f.sourceSize = braceOf<Size>(d, "spriteSourceSize", parsePlistSize).value_or(size);
    return f;
}

// Texels from the top left: nothing negative, nothing past the largest texture a device loads.
bool isPlausible(const SheetFrame& f) {
    constexpr double kLargest = 16384;
    // Zero passes, so an empty frame is not malformed.
    auto within = [](double v) { return v >= 0 && v <= kLargest; };
    // Positions and sizes may not be negative, but an offset may point either way, hence the
    // absolute values.
    return within(f.rect.minX()) && within(f.rect.minY()) && within(f.rect.size.width) &&
           within(f.rect.size.height) && within(f.sourceSize.width) && within(f.sourceSize.height) &&
           std::fabs(f.offset.x) <= kLargest && std::fabs(f.offset.y) <= kLargest;
}

}  // namespace

std::vector<std::string> dropFramesOutside(SpriteSheet& sheet, Size texture) {
    std::vector<std::string> dropped;
    std::erase_if(sheet.frames, [&](const SheetFrame& f) {
        // A turned frame lies on its side in the texture.
        const double w = f.rotated ? f.rect.size.height : f.rect.size.width;
        const double h = f.rotated ? f.rect.size.width : f.rect.size.height;
        // A turned 40 by 20 frame at x 100 covers 20 texels across and ends at 120, inside a 128
        // wide texture; unturned it would end at 140 and be dropped. Touching the edge exactly is
        // allowed.
        const bool outside = f.rect.minX() + w > texture.width || f.rect.minY() + h > texture.height;
        // Copied now, because erase_if overwrites or destroys the frame afterwards.
        if (outside) dropped.push_back(f.name);
        return outside;
    });
    return dropped;
}

std::optional<SpriteSheet> parseSpriteSheet(std::string_view xml, const std::string& what) {
    std::string error;
    auto root = parsePropertyList(xml, error);
    if (!root) {
        logError("cannot read the sprite sheet " + what + ": " + error);
        return std::nullopt;
    }
    const PlistValue* frames = root->find("frames");
    if (!frames || !frames->isDict()) {
        logError("cannot read the sprite sheet " + what + ": it has no frames dict");
        return std::nullopt;
    }
    SpriteSheet sheet;
    if (const PlistValue* meta = root->find("metadata")) {
        // Sheets without a format entry are read as format 0.
        const double format = numberOf(*meta, "format").value_or(0);
        // Checked while still a double: 1.5 would otherwise be cut to 1, and converting a number
        // too large for int is undefined.
        if (format != std::trunc(format) || format < 0 || format > 3) {
            logError("cannot read the sprite sheet " + what + ": unknown format " + std::to_string(format));
            return std::nullopt;
        }
        sheet.format = static_cast<int>(format);
        // If neither entry is there the name stays empty, and SpriteFrameCache::loadSheet derives
        // one from the sheet's path.
        if (const std::string* name = textOf(*meta, "textureFileName")) sheet.textureFileName = *name;
        else if (const std::string* real = textOf(*meta, "realTextureFileName")) sheet.textureFileName = *real;
    }
    for (size_t i = 0; i < frames->keys().size(); ++i) {
        const std::string& name = frames->keys()[i];
        const PlistValue& entry = frames->items()[i];
        std::optional<SheetFrame> frame;
        // An entry that is no dict leaves `frame` empty and is reported below like any other
        // malformed one.
        if (entry.isDict()) {
            frame = sheet.format == 0 ? readFormat0(entry) : sheet.format == 3 ? readFormat3(entry) : readFormat2(entry, sheet.format);
        }
        if (!frame || !isPlausible(*frame)) {
            logError("sprite sheet " + what + ": the frame " + name + " is malformed; left out");
            continue;
        }
        frame->name = name;
        sheet.frames.push_back(std::move(*frame));
    }
    return sheet;
}

}  // namespace engine
