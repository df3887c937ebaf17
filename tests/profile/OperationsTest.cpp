// What the profile's operations do to levels, tasks, equipment lists and the depot.
#include "ProfileFixture.h"

#include <set>

#include "app/tables/dataPlayer.h"

namespace profile_test {
namespace {

// ------------------------------------------------------------------------------------ passLevel

struct PassCase {
    friend std::ostream& operator<<(std::ostream& os, const PassCase& c) { return os << c.name; }
    const char* name;
    // Empty means that no record is inserted, so passLevel has to create one.
    std::optional<LevelRecord> before;
    int star;
    int expectedStar, expectedTotal;
    bool firstPass;
    // Whether passLevel itself writes the file, as opposed to leaving the change for a later save.
    bool saved;
};

// Stars keep the best result, while the total counts each win, even a worse one: 3 stars and 4
// wins, won again with 2 stars, gives 3 and 5. An absent total counts as zero. The first-pass flag
// is set when there were no stars before, and the file is written when the result is at least as
// good as the old one.
const PassCase kPassCases[] = {
    {"worse than before", LevelRecord{3, 0, 4, std::nullopt}, 2, 3, 5, false, false},
    {"first win", LevelRecord{0, 0, std::nullopt, std::nullopt}, 1, 1, 1, true, true},
    {"better than before", LevelRecord{1, 0, 1, std::nullopt}, 3, 3, 2, false, true},
    {"as good as before", LevelRecord{2, 0, 1, std::nullopt}, 2, 2, 2, false, true},
    {"level never started", std::nullopt, 2, 2, 1, true, true},
};

class PassLevel : public ProfileTest, public ::testing::WithParamInterface<PassCase> {};

TEST_P(PassLevel, BooksTheWin) {
    const PassCase& c = GetParam();
    startNewPlayer();
    if (c.before) dataUser::insertLevel(1, *c.before);
    // Taken after the record is inserted, so a later difference can only come from passLevel.
    const std::string fileBefore = fileText();

    dataUser::passLevel(1, c.star);

    const auto level = dataUser::getLevel(1);
    ASSERT_TRUE(level);
    EXPECT_EQ(level->star, c.expectedStar);
    EXPECT_EQ(level->total, c.expectedTotal);
    EXPECT_EQ(dataUser::getIsFirstPass(), c.firstPass);
    if (c.saved)
        EXPECT_EQ(fileText(), memoryText()) << "stars, total and first-pass flag are all on disk";
    else
        EXPECT_EQ(fileText(), fileBefore) << "the raised total waits for the next file save";
}

INSTANTIATE_TEST_SUITE_P(EveryWin, PassLevel, ::testing::ValuesIn(kPassCases), ByName());

// One level is checked in memory and the other on disk, where index 1 is level 2, so the reset
// must both reach past the first level and save.
TEST_F(ProfileTest, TheDailyResetClearsEveryLevelsWinsOfTheDay) {
    startNewPlayer();
    dataUser::insertLevel(1, {.star = 3, .time = 2});
    dataUser::insertLevel(2, {.star = 1, .time = 5});
    dataUser::freshLevelTime();
    EXPECT_EQ(dataUser::getLevel(1)->time, 0);
    EXPECT_EQ(fileProfile()->levels[1]->time, 0);
}

// ------------------------------------------------------------------------------------ setTask

struct TaskCase {
    friend std::ostream& operator<<(std::ostream& os, const TaskCase& c) { return os << c.name; }
    const char* name;
    dataUser::TaskChanges changes;
    std::function<void(TaskProgress&)> expect;  // applied to the defaults
};

// Only the named fields of TaskChanges are given; those left out must keep their values. 51_n sets
// the count of task 51, and 52_i1 the first claim flag of task 52.
const TaskCase kTaskCases[] = {
    {"only task51_n", {.task51_n = 3}, [](TaskProgress& t) { t.task51.num = 3; }},
    {"claim flags", {.task52_i1 = true, .task53_i3 = true},
     [](TaskProgress& t) {
         t.task52.isFinish1 = true;
         t.task53.isFinish3 = true;
     }},
    {"chains and counters", {.task1 = 4, .task3 = 202, .task45 = 2000},
     [](TaskProgress& t) {
         t.task1 = 4;
         t.task3 = 202;
         t.task45 = 2000;
     }},
};

class SetTask : public ProfileTest, public ::testing::WithParamInterface<TaskCase> {};

TEST_P(SetTask, ChangesExactlyTheGivenFieldsAndSaves) {
    const TaskCase& c = GetParam();
    startNewPlayer();
    dataUser::setTask(c.changes);
    // A new player's tasks are the defaults, so the defaults plus the row's edits are the full
    // expected state. Comparing whole objects also catches a field changed by mistake.
    TaskProgress expected;
    c.expect(expected);
    EXPECT_EQ(*dataUser::getTask(), expected);
    EXPECT_EQ(*fileProfile()->task, expected);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, SetTask, ::testing::ValuesIn(kTaskCases), ByName());

// ------------------------------------------------------------------------------------ equipment

std::vector<int> idsOf(const auto& list) {
    std::vector<int> ids;
    for (const auto& r : list) ids.push_back(r->id);
    return ids;
}

TEST_F(ProfileTest, SlotListsHoldTheSlotsItemsBestFirstWithTheEquippedOneInFront) {
    startNewPlayer();
    for (const int id : {29, 36, 5, 30, 28}) dataUser::addEquipment({"", id, 1, 0, 0, 0});
    // The quality decides before the id: in the depot list at the end of this test, body 5 comes
    // ahead of armor 30, 29 and 28.
    EXPECT_EQ(idsOf(dataUser::getAllArmor(false)), (std::vector<int>{36, 30, 29, 28}));
    const auto withEquipped = dataUser::getAllArmor();
    ASSERT_EQ(withEquipped.size(), 5u);
    // Compares references, not contents. Other tests rely on this when they change an equipped
    // item through the list.
    EXPECT_EQ(withEquipped[0], dataUser::getPlayerData().prop.armor) << "the equipped record itself";
    EXPECT_EQ(idsOf(dataUser::getAllBody(false)), (std::vector<int>{5}));
    EXPECT_EQ(idsOf(dataUser::getDepotEquiment()), (std::vector<int>{36, 5, 30, 29, 28}));
}

TEST_F(ProfileTest, RecordsOfOneQualityComeInTheSameOrderOnEveryCall) {
    startNewPlayer();
    // The six records share an id and so a quality, which leaves the sort with ties. The test asks
    // only that the order repeats, not which order it is.
    for (int i = 0; i < 6; ++i) dataUser::addEquipment({"", 2, 1 + i, 0, 0, 0});
    const auto first = dataUser::getAllBody(false);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(dataUser::getAllBody(false), first);
}

TEST_F(ProfileTest, GoodsListsAreSortedByTheirGoodsQuality) {
    startNewPlayer();  // with resource 24 (quality 4)
    for (const int id : {16, 20, 23}) dataUser::addResource(id);
    for (const int id : {1, 15, 8}) dataUser::addMaterial(id);
    // Resource 20 comes before 24 and 23, so the list can't simply be sorted by id.
    EXPECT_EQ(idsOf(dataUser::getDepotResource()), (std::vector<int>{20, 24, 23, 16}));
    EXPECT_EQ(idsOf(dataUser::getDepotMaterial()), (std::vector<int>{15, 8, 1}));
}

TEST_F(ProfileTest, MaterialsTakeNoDepotPlace) {
    startNewPlayer();
    // Sells the gifted resource first, so that the count starts from zero.
    dataUser::sellResource(dataUser::getDepotResource()[0]->uuid);
    // The ids run from 1 to 15 and start again, which keeps them among the materials; 16 is
    // already a resource.
    for (int i = 0; i < 50; ++i) dataUser::gift_addMaterial(1 + i % 15);
    EXPECT_EQ(dataUser::getPropCount(), 0);
    dataUser::gift_addResource(16);
    dataUser::gift_addEquipment({"", 3, 1, 0, 0, 0});
    EXPECT_EQ(dataUser::getPropCount(), 2);
}

TEST_F(ProfileTest, MaxLevelLooksAtTheDepotAndTheEquippedItems) {
    startNewPlayer();
    EXPECT_EQ(dataUser::getMaxLevel(), 1);
    dataUser::addEquipment({"", 3, 33, 0, 0, 0});
    EXPECT_EQ(dataUser::getMaxLevel(), 33);
    // The list hands out the equipped record itself, so this raises the level in the profile,
    // above the 33 in the depot.
    dataUser::getAllWingman()[0]->level = 41;
    EXPECT_EQ(dataUser::getMaxLevel(), 41);
}

struct ViewCase {
    int id, level;
    double attack, maxAttack;
    int skillId;  // 0: none
};

TEST_F(ProfileTest, EquippedViewsRecomputeTheStatFromTheCatalogue) {
    // Items 2 and 4 have the same figures at level 1 and differ only in their skill. Item 2 is
    // tried at two levels: its attack moves from 180 to 639.81 while the maximum stays the same.
    const ViewCase cases[] = {
        {2, 40, 639.81, 639.81, 0},
        {6, 80, 1500.05, 1500.05, 3},
        {2, 1, 180, 639.81, 0},
        {4, 1, 180, 639.81, 1},
    };
    startNewPlayer();
    for (const auto& c : cases) {
        SCOPED_TRACE("body " + std::to_string(c.id) + " at level " + std::to_string(c.level));
        // The first entry is the equipped body. Changing it in place lets each case try another
        // item without going through the depot.
        const auto body = dataUser::getAllBody()[0];
        body->id = c.id;
        body->level = c.level;
        body->attack = 1;  // what the record says never counts
        const EquipmentData view = dataUser::getBodyData();
        EXPECT_NEAR(view.attack, c.attack, 1e-9);
        EXPECT_NEAR(view.maxAttack, c.maxAttack, 1e-9);
        EXPECT_EQ(view.uuid, body->uuid);
        // Asserted because the skill is dereferenced below; an item without one must give an empty
        // optional.
        ASSERT_EQ(view.skill.has_value(), c.skillId != 0);
        if (c.skillId != 0) {
            EXPECT_EQ(view.skill->skillName, dataPlayer::getSkill(c.skillId)->skillName);
        }
    }
}

// ------------------------------------------------------------------------------------ adding and selling

TEST_F(ProfileTest, AddingTheSameItemTwiceStoresTwoFreshDepotRecords) {
    startNewPlayer();
    // The uuid, the 55 and the last 1 must not survive: each stored copy gets a uuid of its own
    // and zeros there. Level 20 and attack 404 are kept.
    const EquipmentRecord bought{"given", 4, 20, 55, 404, 1};
    const std::string a = dataUser::addEquipment(bought);
    const std::string b = dataUser::addEquipment(bought);
    EXPECT_NE(a, b);
    const auto file = fileProfile();
    const auto& depot = file->depot.equipment;
    ASSERT_EQ(depot.size(), 2u);
    for (const auto& uuid : {a, b}) {
        const EquipmentRecord& r = *depot.at(uuid);
        EXPECT_EQ(r, (EquipmentRecord{uuid, 4, 20, 0, 404, 0}));
    }
}

// Unlike addEquipment, which keeps the level it is given, a gift is set back: level 40 becomes 1
// and attack 999 becomes 200.
TEST_F(ProfileTest, AGiftComesAtTheItemsFirstLevelWhateverItSays) {
    startNewPlayer();
    const std::string uuid = dataUser::gift_addEquipment({"", 3, 40, 9, 999, 1});
    EXPECT_EQ(*dataUser::getPlayerData().depot.equipment.at(uuid), (EquipmentRecord{uuid, 3, 1, 0, 200, 0}));
}

TEST_F(ProfileTest, ItemsThatAreNoneOfTheirKindAreRefusedAndLogged) {
    startNewPlayer();
    const std::string before = memoryText();
    LogRecorder log;
    EXPECT_EQ(dataUser::addEquipment({"", 37, 1, 0, 0, 0}), "");
    EXPECT_EQ(dataUser::addResource(5), "") << "goods 5 is a material";
    EXPECT_EQ(dataUser::addMaterial(16), "") << "goods 16 is a resource";
    // One error for each refused call. The empty uuid returned is how a caller learns that nothing
    // was added.
    EXPECT_EQ(log.errors(), 3);
    EXPECT_EQ(memoryText(), before);
}

TEST_F(ProfileTest, SellingAnUnknownUuidChangesNothing) {
    startNewPlayer();
    const std::string before = memoryText();
    const auto diamonds = dataUser::getDiamond();
    dataUser::sellEquipment("nobody");
    dataUser::sellResource("nobody");
    dataUser::sellMaterial("nobody");
    EXPECT_EQ(memoryText(), before);
    EXPECT_EQ(dataUser::getDiamond(), diamonds);
}

TEST_F(ProfileTest, ASoldRecordHeldByAScreenStaysReadable) {
    startNewPlayer();
    // Holds shared ownership of the record, so it outlives its removal from the depot; a plain
    // pointer or reference into the map would be left dangling by the sale.
    const auto item = dataUser::getDepotResource()[0];
    dataUser::sellResource(item->uuid);
    EXPECT_TRUE(dataUser::getDepotResource().empty());
    EXPECT_EQ(item->id, 24);
}

}  // namespace
}  // namespace profile_test
