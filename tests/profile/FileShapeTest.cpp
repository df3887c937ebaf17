// The profile file's shape on disk, the reader's tolerance of other shapes, and profiles mangled by a torn
// disk or a curious player.
#include "ProfileFixture.h"

#include <cstdlib>
#include <set>

#include "app/tables/PlayerDataCheck.h"
#include "engine/Random.h"

namespace profile_test {
namespace {

// Serves as the expected encoding and also as the undamaged text from which the mangled profiles
// are made.
const fs::path kGolden = fs::path(STARWING_TEST_DATA) / "profile_golden.json";

// A profile that uses every part of the shape: a level never started between two started ones, level
// records with and without their optional fields, a fractional stat, all three depot maps.
PlayerData goldenProfile() {
    int n = 0;
    // Counted uuids (u1, u2 and so on) keep the encoded text identical on each run; random ones
    // could never match a stored file.
    PlayerData d = makeDefaultPlayerData([&] { return "u" + std::to_string(++n); });
    d.energy = 87;
    d.diamond = 123456;
    d.boomNum = 3;
    d.protectNum = 1;
    d.depotCapacity = 60;
    d.isFirstPass = true;
    // A level's place in the list is its number minus one. The null entry stands for level 3 and
    // keeps level 4 at index 3; leaving it out would move the last record down to level 3.
    d.levels = {std::make_shared<LevelRecord>(LevelRecord{3, 1, 4, true}),
                std::make_shared<LevelRecord>(LevelRecord{1, 0, 1, std::nullopt}), nullptr,
                std::make_shared<LevelRecord>(LevelRecord{0, 0, std::nullopt, std::nullopt})};
    *d.daily = {2024, 3, 10};
    *d.energyUpdate = {2024, 3, 10, 9, 5, 0};
    d.task->task1 = 3;
    d.task->task41 = 2000;
    d.task->task52 = {2, true, false};
    d.prop.body->level = 7;
    d.prop.body->experience = 30;
    // The map key repeats the record's own uuid, a rule expectSound also holds decoded profiles
    // to. The attack of 639.81 is the fractional stat.
    d.depot.equipment["e1"] = std::make_shared<EquipmentRecord>(EquipmentRecord{"e1", 2, 40, 2292, 639.81, 0});
    d.depot.resource["r1"] = std::make_shared<DepotItemRecord>(DepotItemRecord{"r1", 24});
    d.depot.material["m1"] = std::make_shared<DepotItemRecord>(DepotItemRecord{"m1", 7});
    return d;
}

TEST(ProfileFileShape, MatchesTheGoldenFile) {
    const std::string text = encodePlayerData(goldenProfile());
    // With the variable set, the file is rewritten before it is compared, so the check below
    // passes on that run whatever the shape. Set it only when a change of shape is intended, and
    // look at the difference in the file.
    if (std::getenv("STARWING_UPDATE_GOLDEN")) writeRaw(kGolden, text);
    EXPECT_EQ(text, readRaw(kGolden)) << "the profile file's shape changed; old saves must still read";
}

// Goes the other way from the test above: file to profile and back to text. The check may mend a
// profile in place, so encoding after it shows that neither the reader nor the check altered a
// value.
TEST(ProfileFileShape, TheGoldenFileReadsBackUnchangedAndSound) {
    std::vector<std::string> problems;
    auto data = decodePlayerData(readRaw(kGolden), problems);
    ASSERT_TRUE(data);
    EXPECT_TRUE(problems.empty());
    EXPECT_TRUE(checkPlayerData(*data, [] { return std::string("fresh"); }).empty());
    EXPECT_EQ(encodePlayerData(*data), readRaw(kGolden));
}

// ------------------------------------------------------------------------------------ other writers' shapes

struct ShapeCase {
    friend std::ostream& operator<<(std::ostream& os, const ShapeCase& c) { return os << c.name; }
    const char* name;
    const char* text;
    // Runs on the decoded profile before any check has mended it. A failed ASSERT inside one of
    // these functions leaves only that function, not the test that called it.
    std::function<void(const PlayerData&)> expect;
};

// Each row is a small fragment, so whatever it doesn't name falls back to a default or stays
// empty.
const ShapeCase kShapes[] = {
    {"levels keyed by number", R"({"levels": {"2": {"star": 1}, "1": {"star": 3, "time": 2}}})",
     [](const PlayerData& d) {
         // The keys come as "2" then "1" in the text, yet level 1 must land at index 0: the key
         // decides the place, not the order of writing. The size is asserted first because the
         // next lines index into the list.
         ASSERT_EQ(d.levels.size(), 2u);
         EXPECT_EQ(d.levels[0]->star, 3);
         EXPECT_EQ(d.levels[1]->star, 1);
     }},
    {"empty maps as lists", R"({"levels": {}, "depot": {"equipment": [], "resource": [], "material": []}})",
     [](const PlayerData& d) {
         EXPECT_TRUE(d.levels.empty());
         EXPECT_TRUE(d.depot.equipment.empty());
     }},
    {"whole numbers written as reals", R"({"boomNum": 4.0, "prop": {"body": {"id": 2.0, "level": 3.0}}})",
     [](const PlayerData& d) {
         EXPECT_EQ(d.boomNum, 4);
         EXPECT_EQ(d.prop.body->id, 2);
         EXPECT_EQ(d.prop.body->level, 3);
     }},
    {"missing and unknown keys", R"({"protectNum": 5, "nickname": "ace"})",
     [](const PlayerData& d) {
         EXPECT_EQ(d.protectNum, 5);
         // Absent keys take the defaults of a new profile, 50 places and task 101, while the
         // unknown nickname is passed over without failing the read.
         EXPECT_EQ(d.depotCapacity, 50);
         EXPECT_EQ(d.task->task2, 101);
         EXPECT_FALSE(d.prop.body) << "a missing slot is left for the check to fill";
     }},
    {"record kept under its own uuid", R"({"depot": {"material": {"k": {"uuid": "m", "id": 3}}}})",
     [](const PlayerData& d) { EXPECT_EQ(d.depot.material.at("m")->uuid, "m"); }},
};

class OtherShape : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(OtherShape, IsRead) {
    std::vector<std::string> problems;
    // The reported problems are not compared here; a row asks only that a profile comes back and
    // holds the right values.
    const auto data = decodePlayerData(GetParam().text, problems);
    ASSERT_TRUE(data);
    GetParam().expect(*data);
}

INSTANTIATE_TEST_SUITE_P(Shapes, OtherShape, ::testing::ValuesIn(kShapes), ByName());

// ------------------------------------------------------------------------------------ mangled files

// What every profile the game runs on must hold, however bad its file was.
void expectSound(const PlayerData& d) {
    EXPECT_GE(d.energy, 0);
    EXPECT_LE(d.energy, 100);
    EXPECT_GE(d.diamond, 0);
    const std::pair<const Ref<EquipmentRecord>*, IdRange> slots[] = {
        {&d.prop.body, kBodyIds}, {&d.prop.armor, kArmorIds}, {&d.prop.wingman, kWingmanIds},
        {&d.prop.weapon, kWeaponIds}};
    // One set spans the four slots, the equipment and both goods maps, so a uuid shared between an
    // equipped item and a depot item fails just as two alike in one map would.
    std::set<std::string> uuids;
    for (const auto& [slot, ids] : slots) {
        // A null slot would be dereferenced two lines down. ASSERT returns from this function
        // only, so callers in a loop look at HasFailure afterwards.
        ASSERT_TRUE(*slot);
        EXPECT_TRUE(ids.contains((*slot)->id)) << (*slot)->id;
        EXPECT_TRUE(uuids.insert((*slot)->uuid).second);
    }
    for (const auto& [key, r] : d.depot.equipment) {
        EXPECT_EQ(key, r->uuid);
        EXPECT_TRUE(kEquipmentIds.contains(r->id));
        EXPECT_TRUE(uuids.insert(key).second);
    }
    for (const auto* map : {&d.depot.resource, &d.depot.material})
        for (const auto& [key, r] : *map) {
            EXPECT_EQ(key, r->uuid);
            EXPECT_TRUE(uuids.insert(key).second);
        }
    // A null level is sound, since it marks one never started; only records that exist have their
    // stars checked for 0 to 3.
    for (const auto& level : d.levels)
        if (level) {
            EXPECT_TRUE(level->star >= 0 && level->star <= 3);
        }
    EXPECT_LE(d.levels.size(), static_cast<size_t>(kLevelCount));
}

// Truncations at every byte, then random damage: bytes flipped, cut out, or values swapped for others.
std::vector<std::string> mangledProfiles(const std::string& good, int randomCount) {
    std::vector<std::string> out;
    // Starts with the empty text and ends one byte short of the whole, which gives good.size()
    // entries before the random ones are added.
    for (size_t cut = 0; cut < good.size(); ++cut) out.push_back(good.substr(0, cut));
    // Besides values of the wrong type, these include numbers that strain a reader: 1e400 is past
    // the range of a double, 99999999999 past 32 bits, and -9e18 is close to the lowest 64-bit
    // integer.
    const char* const values[] = {"null", "[]", "{}", "-1", "1e400", "-9e18", "\"x\"", "true", "2.5", "99999999999"};
    // The fixed seed makes the same damage on each run, so a failing profile can be produced
    // again.
    engine::Random random(20240310);
    for (int i = 0; i < randomCount; ++i) {
        std::string text = good;
        const int edits = static_cast<int>(random.randInt(1, 4));
        for (int e = 0; e < edits; ++e) {
            const auto at = static_cast<size_t>(random.randInt(0, static_cast<std::int64_t>(text.size()) - 1));
            switch (random.randInt(0, 2)) {
                case 0:
                    text[at] = static_cast<char>(random.randInt(0, 255));
                    break;
                case 1:
                    // Up to 40 bytes go; erase stops at the end of the text when fewer are left,
                    // so the count needs no limit of its own.
                    text.erase(at, static_cast<size_t>(random.randInt(1, 40)));
                    break;
                default: {
                    // Replace the value after a key with another kind of value.
                    const auto colon = text.find(':', at);
                    // With no colon after this place there is nothing to replace. The break leaves
                    // the switch only, and the next edit still runs.
                    if (colon == std::string::npos) break;
                    // The value is taken to end at the first comma or closing bracket: in "star":
                    // 3, the 3 becomes, say, null. For a nested object only the part up to its
                    // first comma goes, which damages the structure as well. If no end is found,
                    // the new value is inserted after the colon and nothing is removed.
                    const auto end = text.find_first_of(",}]", colon);
                    text.replace(colon + 1, end == std::string::npos ? 0 : end - colon - 1,
                                 std::string(" ") + values[random.randInt(0, 9)]);
                }
            }
            // An erase can take the whole text; the next edit would then draw a position from 0 to
            // -1.
            if (text.empty()) break;
        }
        out.push_back(text);
    }
    return out;
}

// A text may decode to nothing, which is an accepted result. If it does decode, one pass of
// checkPlayerData must be enough to make it sound.
TEST(ProfileFileShape, MangledProfilesDecodeToSoundProfilesOrToNothing) {
    int decoded = 0;
    int n = 0;
    // The counter runs on across all the texts, and the prefix keeps these uuids apart from the
    // golden profile's own u1, u2 and the rest.
    const UuidSource fresh = [&] { return "fresh-" + std::to_string(++n); };
    for (const std::string& text : mangledProfiles(readRaw(kGolden), 3000)) {
        std::vector<std::string> problems;
        auto data = decodePlayerData(text, problems);
        if (!data) continue;
        ++decoded;
        checkPlayerData(*data, fresh);
        expectSound(*data);
        // Stops at the first bad profile and prints it, as thousands of similar reports would hide
        // the text that matters.
        if (HasFailure()) {
            ADD_FAILURE() << "from:\n" << text;
            return;
        }
    }
    // Guards against an empty success: a decoder that refused everything would skip the whole body
    // of the loop and otherwise pass.
    EXPECT_GT(decoded, 100) << "the damage should leave many files readable";
}

TEST_F(ProfileTest, StartingOnAMangledProfileNeverLosesTheStoredBalances) {
    const auto profiles = mangledProfiles(readRaw(kGolden), 60);
    // Takes an even sample, as a full restart for each text would be slow. A golden file of 1000
    // bytes gives 1060 profiles, a step of 13 and 82 restarts. The step stays above zero as long
    // as there are at least 80 profiles.
    for (size_t i = 0; i < profiles.size(); i += profiles.size() / 80) {
        SCOPED_TRACE("profile " + std::to_string(i));
        engine::setPlatformOverride(i % 2 ? engine::Platform::MacOS : engine::Platform::Android);
        auto& kv = engine::KeyValueStore::instance();
        // Marks a later run. On a phone with the flag unset, an unreadable file would lead to a
        // first run, whose gifts replace the stored balances.
        kv.setBool("FirstIn", false);
        // Differs from the golden file's 87 and 123456, so the result shows that the store won
        // over the file.
        storeBalances(64, 9876);
        writeRaw(profileFile(), profiles[i]);
        LogRecorder quiet;
        restart();
        EXPECT_EQ(dataUser::getEnergy(), 64);
        EXPECT_EQ(dataUser::getDiamond(), 9876);
        expectSound(dataUser::getPlayerData());
        const auto file = fileProfile();
        ASSERT_TRUE(file) << "a profile file the game can read is on disk";
        // Clears the unreadable files set aside by this pass, so they don't pile up for the next
        // one.
        for (const auto& aside : filesAside()) fs::remove(aside);
        if (HasFailure()) {
            ADD_FAILURE() << "from:\n" << profiles[i];
            return;
        }
    }
}

}  // namespace
}  // namespace profile_test
