// The resource readers on mangled copies of real files: a sprite sheet and a particle file (property lists)
// and a bitmap font.
#include <filesystem>
#include <sstream>

#include "Mangle.h"
#include "engine/BitmapFont.h"
#include "engine/FileUtils.h"
#include "engine/ParticleSystem.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "engine/testing/Harness.h"

namespace readers_test {
namespace {

namespace fs = std::filesystem;

// Each test here reads a real file, lists damage that suits its format and hands fuzz a lambda
// that parses one text and flattens the result into strings keyed by entry name. fuzz calls that
// lambda on the intact text first and on the variants after it, so the same text must give the
// same strings on every call. The entry names are also the words looked for in the log when a
// value changed, which is why they follow the files' own keys. The sprite sheet goes through a
// scratch directory and a shared cache, while the other two formats are parsed from memory.
const fs::path kSource = STARWING_SOURCE_DIR;

// The property list with an array nested `depth` deep as the first entry of its top dict.
std::function<std::string(int)> nestedInTopDict(const std::string& original) {
    // The text is captured by value because mangle calls the function later, through the Format
    // that holds it.
    return [original](int depth) {
        std::string text = original;
        std::string deep = "<key>deep</key>";
        for (int i = 0; i < depth; ++i) deep += "<array>";
        for (int i = 0; i < depth; ++i) deep += "</array>";
        // The 6 is the length of "<dict>". Depth 2 inserts
        // <key>deep</key><array><array></array></array>, a complete key and value, so the dict
        // still alternates properly and only the depth is unusual.
        text.insert(original.find("<dict>") + 6, deep);
        return text;
    };
}

class ResourceReaders : public ::testing::Test {
protected:
    ResourceReaders() { harness.runScene(engine::Scene::create()); }
    fs::path scratch(const std::string& name) const { return harness.tempDir() / name; }

    engine::test::Harness harness;
};

TEST_F(ResourceReaders, SpriteSheet) {
    const std::string original = readFile(kSource / "res/world/world.plist");
    // The mangled list is written to the scratch directory, so its picture has to stand next to
    // it.
    fs::copy_file(kSource / "res/world/world.png", scratch("world.png"));
    // The frames' names: the keys ending in ".png" that open a dict.
    std::vector<std::string> names;
    // Here 5 and 6 are the lengths of "<key>" and "</key>". A key counts as a frame when the first
    // text after it, past any white space, is "<dict>"; a key with a plain string value is passed
    // over.
    for (std::size_t at = original.find("<key>"); at != std::string::npos; at = original.find("<key>", at + 1)) {
        const std::size_t end = original.find("</key>", at);
        const std::string name = original.substr(at + 5, end - at - 5);
        const std::size_t next = original.find_first_not_of(" \t\r\n", end + 6);
        if (name.ends_with(".png") && original.compare(next, 6, "<dict>") == 0) names.push_back(name);
    }
    // Only the names collected here are compared later, so a scan that found hardly any would
    // leave the frames unchecked.
    ASSERT_GT(names.size(), 3u);

    // Prefix and suffix tie the swap to one frame's rectangle: only its 346 becomes 1e400, nan and
    // so on.
    Format format{nestedInTopDict(original), badNumbers("<string>{{124,", "346", "},{100,100}}</string>"),
                  Expect::Rejected};
    format.swaps.push_back({"a fraction in an integer", "<integer>2</integer>", "<integer>2.5</integer>"});
    format.swaps.push_back({"a blank inside a number", "{{124,346},{100,100}}", "{{124,34 6},{100,100}}"});
    // The height goes from 100 to 900 and the text stays well formed, so only a comparison with
    // the texture's size can catch it.
    format.swaps.push_back({"a frame past the texture", "{{124,346},{100,100}}", "{{124,346},{100,900}}"});
    format.swaps.push_back({"a string for a rectangle", "<string>{{124,346},{100,100}}</string>", "<true/>"});
    // This renames earth.png, so one frame goes missing and another name has two rectangles to
    // choose from.
    format.swaps.push_back({"a key given twice", "<key>earth.png</key>", "<key>bigStone.png</key>"});
    format.swaps.push_back({"a binary property list", "<?xml", "bplist00<?xml"});
    // E6 8F opens a three-byte sequence, which the dot after it breaks off.
    format.swaps.push_back({"not UTF-8 in a name", "<key>earth.png</key>", "<key>earth\xE6\x8F.png</key>"});

    const fs::path plist = scratch("world.plist");
    fuzz(original, format, [&](const std::string& text) {
        writeFile(plist, text);
        // The cache is shared by the whole process. Without the reset, frames of the previous
        // variant would still be found and hide what this one failed to load.
        engine::SpriteFrameCache::resetInstance();
        auto& cache = engine::SpriteFrameCache::instance();
        if (!cache.loadSheet(plist.string())) return Loaded{};
        std::map<std::string, std::string> entries;
        for (const std::string& name : names) {
            const auto frame = cache.getSpriteFrameByName(name);
            if (!frame) continue;
            std::ostringstream s;
            const engine::Rect r = frame->getRect();
            s << r.minX() << "," << r.minY() << " " << r.size.width << "x" << r.size.height << " "
              << frame->isRotated() << " " << frame->getOffset().x << "," << frame->getOffset().y << " "
              << frame->getOriginalSize().width << "x" << frame->getOriginalSize().height;
            entries[name] = s.str();
        }
        return Loaded{entries};
    });
    // Leaves no frames of the last variant behind for later tests.
    engine::SpriteFrameCache::resetInstance();
}

TEST_F(ResourceReaders, ParticleFile) {
    const std::string original = readFile(kSource / "res/cui/newui/tip.plist");
    Format format{nestedInTopDict(original), badNumbers("<integer>", "30", "</integer>"), Expect::Rejected};
    // badNumbers names its swaps after the prefix, here only "<integer>", so the field is added
    // for the trace. The loop must run before the other swaps are pushed, or they would get the
    // name too.
    for (Swap& s : format.swaps) s.name = "maxParticles " + s.name;
    format.swaps.push_back({"a fraction in an integer", "<integer>770</integer>", "<integer>770.5</integer>"});
    // 4294967297 is 2^32 + 1. Cut to 16 bits it would be 1, itself a valid blend factor, so the
    // range must be checked before narrowing.
    format.swaps.push_back({"a blend factor past 16 bits", "<integer>770</integer>", "<integer>4294967297</integer>"});
    format.swaps.push_back({"a text for a number", "<real>0.5</real>", "<string>half</string>"});
    format.swaps.push_back({"not UTF-8 in a file name", "particle_star.png", "particle\xC3_star.png"});

    fuzz(original, format, [](const std::string& text) {
        const auto config = engine::ParticleConfig::parse(text, "res/cui/newui/tip.plist");
        if (!config) return Loaded{};
        std::ostringstream blend;
        blend << config->blend.src << "/" << config->blend.dst;
        // If a value differs from the intact file's, the log must contain its key as spelled here:
        // a changed lifespan has to be reported as particleLifespan.
        return Loaded{std::map<std::string, std::string>{
            {"maxParticles", std::to_string(config->maxParticles)},
            {"duration", std::to_string(config->duration)},
            {"particleLifespan", std::to_string(config->lifespan)},
            {"speed", std::to_string(config->speed)},
            {"blendFunc", blend.str()},
            {"textureFileName", config->textureFile},
        }};
    });
}

TEST_F(ResourceReaders, BitmapFont) {
    const std::string original = readFile(kSource / "res/fonts/num_white.fnt");
    // Line text has no nesting, so no deep variant.
    Format format{{}, badNumbers("char id=33 x=1 y=1 width=12 height=24 xoffset=0 yoffset=7 xadvance=", "10"),
                  Expect::Rejected};
    format.swaps.push_back({"a line height past a double", "lineHeight=38", "lineHeight=1e400"});
    format.swaps.push_back({"a fractional id", "char id=34 ", "char id=34.5 "});
    // 4294967330 is 2^32 + 34. A reader that wrapped it to 32 bits would get the right id, 34, and
    // load the glyph without a word.
    format.swaps.push_back({"an id past Unicode", "char id=34 ", "char id=4294967330 "});
    format.swaps.push_back({"a text for a number", "char id=35 x=30", "char id=35 x=thirty"});
    // The header now promises one glyph more than the file has lines for.
    format.swaps.push_back({"a glyph left out", "chars count=95", "chars count=96"});
    format.swaps.push_back({"not UTF-8 in a glyph line", "char id=36 ", "char id=36 \xC3 "});

    fuzz(original, format, [](const std::string& text) {
        const auto font = engine::BitmapFont::parse(text, "res/fonts/num_white.fnt");
        if (!font) return Loaded{};
        std::map<std::string, std::string> entries;
        std::ostringstream common;
        common << font->getLineHeight() << " " << font->getBase() << " " << font->getPageSize().width << "x"
               << font->getPageSize().height;
        entries["lineHeight"] = common.str();
        for (const auto& [id, file] : font->getPageFiles()) entries["page id=" + std::to_string(id)] = file;
        // Codes 32 to 126 are the 95 glyphs the intact file counts.
        for (char32_t c = 32; c < 127; ++c) {
            if (!font->hasGlyph(c)) continue;
            const engine::BitmapGlyph& g = *font->getGlyph(c);
            std::ostringstream s;
            s << g.rect.minX() << "," << g.rect.minY() << " " << g.rect.size.width << "x" << g.rect.size.height << " "
              << g.xOffset << "," << g.yOffset << " " << g.xAdvance << " " << g.page;
            // The name has no slash or colon, so partsOf keeps it whole and an error must contain
            // "char id=33", not just the number.
            entries["char id=" + std::to_string(c)] = s.str();
        }
        return Loaded{entries};
    });
}

}  // namespace
}  // namespace readers_test
