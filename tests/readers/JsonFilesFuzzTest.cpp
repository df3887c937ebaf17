// The JSON readers on mangled copies of real files: the stored settings, the profile, a layout and an
// armature file.
#include <filesystem>
#include <sstream>

#include "Mangle.h"
#include "app/tables/PlayerDataCheck.h"
#include "app/tables/PlayerDataJson.h"
#include "engine/Armature.h"
#include "engine/FileUtils.h"
#include "engine/KeyValueStore.h"
#include "engine/SpriteFrameCache.h"
#include "engine/testing/Harness.h"
#include "engine/ui/LayoutLoader.h"

namespace readers_test {
namespace {

namespace fs = std::filesystem;

// The file with a value nested `depth` levels deep under a key of its own, right after the first "{".
std::function<std::string(int)> nestedAfterFirstBrace(const std::string& original) {
    // Captures the text by copy, because the function returned here outlives the call.
    return [original](int depth) {
        std::string text = original;
        // With depth 2, {"a": 1} becomes {"deep": [[]],"a": 1}. The comma at the end needs the
        // object to have a member already, and the text must contain a "{".
        text.insert(original.find('{') + 1, "\"deep\": " + std::string(depth, '[') + std::string(depth, ']') + ",");
        return text;
    };
}

class JsonReaders : public ::testing::Test {
protected:
    // Resources come from the source tree, while the data directory is the harness's temporary
    // one, so the mangled files are written away from the real ones. The harness is a member and
    // therefore exists before this body runs.
    JsonReaders() {
        auto& files = engine::FileUtils::instance();
        files.setResourceRoot(STARWING_SOURCE_DIR);
        files.setDataDir(harness.tempDir().string());
        harness.runScene(engine::Scene::create());
    }
    // Builds the path without creating the file.
    fs::path scratch(const std::string& name) const { return harness.tempDir() / name; }

    engine::test::Harness harness;
};

// --------------------------------------------------------------------------------- stored settings

TEST_F(JsonReaders, StoredSettings) {
    struct Key {
        const char* name;
        bool isBool;
    };
    // These have to be the keys stored below; a key missing from this list would not be compared
    // at all.
    const Key keys[] = {{"FirstIn", true}, {"IsBgm", true}, {"EnergyNum", false}, {"DiamondNum", false},
                        {"FightingGuide", false}};
    engine::FileUtils& files = engine::FileUtils::instance();
    {
        // The file as the game leaves it.
        engine::KeyValueStore store(files);
        store.setBool("FirstIn", false);
        store.setBool("IsBgm", true);
        store.setInt("EnergyNum", 87);
        store.setInt("DiamondNum", 123456);
        store.setInt("FightingGuide", 0);
        // The fuzzing starts from this file, so a failed write ends the test here.
        ASSERT_TRUE(store.flush());
    }
    const fs::path path = scratch(engine::KeyValueStore::kDefaultFileName);
    const std::string original = readFile(path);

    Format format{nestedAfterFirstBrace(original), badNumbers("\"DiamondNum\": ", "123456"), Expect::Rejected};
    std::erase_if(format.swaps, [](const Swap& s) { return s.name.ends_with("4294967297"); });  // a fine int64
    format.swaps.push_back({"a bool for a number", "\"EnergyNum\": 87", "\"EnergyNum\": true"});
    format.swaps.push_back({"a number for a bool", "\"IsBgm\": true", "\"IsBgm\": 1"});
    format.swaps.push_back({"a list for a number", "\"FightingGuide\": 0", "\"FightingGuide\": [0]"});
    // The byte C3 opens a two-byte UTF-8 sequence, but the closing quote follows it, so the key is
    // not valid text.
    format.swaps.push_back({"not UTF-8 in a key", "\"IsBgm\"", "\"IsBgm\xC3\""});

    fuzz(original, format, [&](const std::string& text) {
        // Clears the previous round's file first, so each round reads what it wrote itself.
        fs::remove(path);
        writeFile(path, text);
        // A new store per round reads the file anew, where the shared instance could still hold
        // values from before.
        engine::KeyValueStore store(files);
        std::map<std::string, std::string> entries;
        for (const Key& k : keys) {
            if (k.isBool) {
                // A bool has no spare value to stand for "missing", so the key is asked for with
                // both defaults. A stored value gives the same answer twice; a missing one gives
                // back true and then false, and is left out.
                const bool a = store.getBool(k.name, true), b = store.getBool(k.name, false);
                if (a == b) entries[k.name] = a ? "true" : "false";
            } else {
                // Marks a missing number. It must not be one of the stored values, since an entry
                // equal to it would count as missing.
                constexpr std::int64_t unset = -424242;
                if (const auto v = store.getInt(k.name, unset); v != unset) entries[k.name] = std::to_string(v);
            }
        }
        return entries.empty() ? Loaded{} : Loaded{entries};
    });
}

// ------------------------------------------------------------------------------------------ profile

// Every value of the profile by its path in the file, such as "levels/0/star".
std::map<std::string, std::string> profileEntries(const PlayerData& data) {
    std::map<std::string, std::string> out;
    // flatten() makes a single level of the tree, keyed by JSON pointer, with an empty list or
    // object shown as null. The result needs a name of its own, because items() refers to it
    // throughout the loop.
    const nlohmann::json flat = nlohmann::json::parse(encodePlayerData(data)).flatten();
    // dump() keeps the quotes of a text, so the text "3" and the number 3 stay different entries.
    for (const auto& [path, value] : flat.items()) out[path] = value.dump();
    return out;
}

TEST_F(JsonReaders, Profile) {
    const std::string original = readFile(fs::path(STARWING_SOURCE_DIR) / "tests/profile/data/profile_golden.json");
    Format format{nestedAfterFirstBrace(original), badNumbers("\"boomNum\": ", "3"), Expect::Rejected};
    format.swaps.push_back({"a text for a number", "\"star\": 3", "\"star\": \"3\""});
    format.swaps.push_back({"a number for a flag", "\"isFirstPass\": true", "\"isFirstPass\": 7"});
    // The members of the old record move under "unused", which keeps the braces balanced, so the
    // file is still valid JSON and just the type of "daily" is wrong.
    format.swaps.push_back({"a list for a record", "\"daily\": {", "\"daily\": [], \"unused\": {"});
    format.swaps.push_back({"a field left out", "\"star\": 3,", ""});
    format.swaps.push_back({"a field given twice", "\"boomNum\": 3,", "\"boomNum\": 3, \"boomNum\": 4,"});
    format.swaps.push_back({"a fraction for a whole number", "\"level\": 7", "\"level\": 7.5"});
    // E6 8F are the first two bytes of a three-byte UTF-8 character; the third is missing.
    format.swaps.push_back({"not UTF-8 in a uuid", "\"u1\"", "\"u1\xE6\x8F\""});

    fuzz(original, format, [](const std::string& text) {
        std::vector<std::string> problems;
        auto data = decodePlayerData(text, problems);
        // Starts at 0 in each round, so the same text gets the same made-up uuids and its entries
        // can be compared.
        int n = 0;
        if (data) {
            // Runs on decoded data alone, since there is nothing to check when decoding failed.
            // Its findings join those of the decoder and are logged together below.
            for (std::string& p : checkPlayerData(*data, [&] { return "fresh-" + std::to_string(++n); }))
                problems.push_back(std::move(p));
        }
        for (const std::string& p : problems) engine::logWarning("profile: " + p);
        // Taken after the check, so the entries show the profile as the check left it.
        return data ? Loaded{profileEntries(*data)} : Loaded{};
    });
}

// ------------------------------------------------------------------------------------------- layout

// Each widget by its path of names: its kind, place, size and visibility.
void describeWidgets(engine::Node& node, const std::string& path, std::map<std::string, std::string>& out) {
    for (const auto& child : node.getChildren()) {
        // A node that is no widget is skipped together with whatever hangs below it.
        auto* widget = dynamic_cast<engine::ui::Widget*>(child.get());
        if (!widget) continue;
        const std::string here = path + "/" + widget->getName();
        std::ostringstream s;
        // typeid on the object itself, not on the pointer, gives the actual kind of widget. Its
        // text depends on the compiler, so it serves for comparing within one run.
        s << typeid(*widget).name() << " " << widget->getPosition().x << "," << widget->getPosition().y << " "
          << widget->getContentSize().width << "x" << widget->getContentSize().height << " " << widget->isVisible();
        // Two siblings of the same name share a path, and the later one replaces the earlier.
        out[here] = s.str();
        describeWidgets(*widget, here, out);
    }
}

TEST_F(JsonReaders, Layout) {
    const std::string original = readFile(fs::path(STARWING_SOURCE_DIR) / "res/ui/NormalDialog.json");
    Format format{nestedAfterFirstBrace(original), badNumbers("\"version\": ", "1"), Expect::Rejected};
    format.swaps.push_back({"a text for a number", "\"fontSize\": 30", "\"fontSize\": \"30\""});
    // 1e300 is a valid double but far beyond the largest float, about 3.4e38.
    format.swaps.push_back({"a size past any screen", "\"size\": [640, 960]", "\"size\": [640, 1e300]"});
    format.swaps.push_back({"a font size past any glyph", "\"fontSize\": 30", "\"fontSize\": 90000"});
    // 4294967297 is 2^32 + 1, so cutting it to 32 bits would quietly give a z order of 1.
    format.swaps.push_back({"a z order past 32 bits", "\"name\": \"Panel_1\",", "\"name\": \"Panel_1\", \"z\": 4294967297,"});
    format.swaps.push_back({"a key given twice", "\"name\": \"Panel_1\",", "\"name\": \"Panel_1\", \"name\": \"P\","});
    // Keeps two of the three bytes of the first character and drops the rest of the text.
    format.swaps.push_back({"not UTF-8 in a text", "\"提示\"", "\"\xE6\x8F\""});

    const fs::path path = scratch("layout.json");
    fuzz(original, format, [&](const std::string& text) {
        writeFile(path, text);
        engine::ui::WidgetPtr root = engine::ui::loadLayout(path.string());
        if (!root) return Loaded{};
        std::map<std::string, std::string> entries;
        // Entered here because describeWidgets lists a node's children and not the node itself.
        entries["/" + root->getName()] = "root";
        describeWidgets(*root, "/" + root->getName(), entries);
        return Loaded{entries};
    });
}

// ----------------------------------------------------------------------------------------- armature

// A bone as it stands: its place, turn, scale, opacity, order and displays.
std::string describeBone(const engine::Bone& b) {
    std::ostringstream s;
    // The cast makes the opacity print as a number; a byte-sized type would come out as a
    // character.
    s << b.getPosition().x << "," << b.getPosition().y << " r" << b.getRotation() << " s" << b.getScaleX() << ","
      << b.getScaleY() << " o" << int(b.getOpacity()) << " z" << b.getLocalZOrder() << " d" << b.getDisplayCount()
      << "/" << b.getDisplayIndex();
    return s.str();
}

TEST_F(JsonReaders, Armature) {
    const fs::path source = fs::path(STARWING_SOURCE_DIR) / "res/boss/b3.json";
    const std::string original = readFile(source);
    // With its sheet beside it, as in the game.
    for (const char* sheet : {"b30.plist", "b30.png"}) fs::copy_file(source.parent_path() / sheet, scratch(sheet));
    // The mangled text goes to this copy next to the sheet, so the sheet is copied once and stays
    // unchanged through the rounds.
    const fs::path copy = scratch("b3.json");
    Format format{nestedAfterFirstBrace(original), badNumbers("\"z\": ", "-2"), Expect::Rejected};
    format.swaps.push_back({"a text for a number", "\"x\": -60", "\"x\": \"-60\""});
    format.swaps.push_back({"a number for a flag", "\"loop\": false", "\"loop\": 0"});
    format.swaps.push_back({"a fractional z order", "\"z\": -3", "\"z\": -3.5"});
    format.swaps.push_back({"not UTF-8 in a frame name", "\"b3_hull1.png\"", "\"b3_hull1\xC3.png\""});

    fuzz(original, format, [&](const std::string& text) {
        writeFile(copy, text);
        // Empties the cache before each round. Otherwise a "b3" from an earlier round could still
        // be there and hide that this text gave none.
        engine::SkeletonCache::resetInstance();
        auto& cache = engine::SkeletonCache::instance();
        const bool read = cache.addFile(copy.string());
        // Both are asked, because a file can be read and still not contain an armature named b3.
        if (!read || !cache.hasArmature("b3")) return Loaded{};
        // Each bone at rest, then in every movement a few frames in.
        engine::ArmaturePtr armature = engine::Armature::create("b3");
        std::map<std::string, std::string> entries;
        // Recorded before any movement plays, since playing one moves the bones.
        for (const engine::Bone* bone : armature->getBones()) entries["b3/" + bone->getBoneName()] = describeBone(*bone);
        for (const std::string& movement : armature->getAnimation().getMovementNames()) {
            armature->getAnimation().play(movement);
            // 30 steps of 1/60 second bring the movement half a second in, always by the same
            // amount, so the poses of two rounds can be compared.
            for (int frame = 0; frame < 30; ++frame) armature->getAnimation().update(1.0 / 60);
            std::string poses;
            // The poses are joined in the order of getBones() without names, so a change in that
            // order changes the entry too.
            for (const engine::Bone* bone : armature->getBones()) poses += " " + describeBone(*bone);
            entries["b3/" + movement] = poses;
        }
        return Loaded{entries};
    });
    // Leaves no armature from the last mangled file behind in the shared cache for a later test.
    engine::SkeletonCache::resetInstance();
}

}  // namespace
}  // namespace readers_test
