// The battle's rules that need no engine: drop plans, the wave list with its special waves, the seed, the
// enemies' strength, the wave clock and the drag.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>

#include "app/layers/battle/BattleSetup.h"
#include "app/tables/firingMath.h"
#include "app/layers/battle/DropPlan.h"
#include "app/layers/battle/PlaneDrag.h"
#include "app/layers/battle/WaveSpawner.h"

namespace {

using dataLevel::LeaveChildRow;
using dataLevel::Wave;
using dataLevel::WaveEnemy;

// Closing entries with a count of 0 add nothing to the sum.
int planTotal(const DropPlan& plan) {
    return std::accumulate(plan.begin(), plan.end(), 0, [](int sum, const DropPlanEntry& e) { return sum + e.count; });
}

// The row holds the number of pickups, then the smallest and largest batch; the total is how many
// ordinals the level has to give them to.
struct PlanRow {
    const char* name;
    LeaveChildRow row;
    int total;
};

// Every row ends with its pickups all given out, on distinct ordinals of the level, whatever the seed;
// the last rows cannot be planned by the quarter rule alone and take the fallback.
const PlanRow kPlanRows[] = {
    {"nothing to drop", {0, 0, 0}, 12},
    {"one pickup", {1, 1, 1}, 12},
    {"three in ones and twos", {3, 1, 2}, 9},
    {"level 1's stars", {199, 1, 26}, 40},
    {"exactly one per quarter slot", {8, 1, 1}, 8},
    {"more batches than ordinals", {100, 1, 1}, 6},
    {"fewer ordinals than quarters", {9, 1, 3}, 3},
    {"batches that are always empty", {5, 0, 0}, 10},
    {"a level of one enemy", {4, 1, 2}, 1},
};

TEST(DropPlan, EveryRowEndsWithItsPickupsOnDistinctOrdinalsOfTheLevel) {
    for (const PlanRow& r : kPlanRows) {
        // The draws differ from seed to seed, so forty of them try each row on many different
        // plans.
        for (std::uint64_t seed = 0; seed < 40; ++seed) {
            SCOPED_TRACE(::testing::Message() << r.name << ", seed " << seed);
            engine::Random random(seed);
            const DropPlan plan = makeDropPlan(r.row, r.total, random);
            EXPECT_EQ(planTotal(plan), r.row.num);
            std::set<int> ordinals;
            for (const DropPlanEntry& e : plan) {
                EXPECT_GE(e.ordinal, 1);
                EXPECT_LE(e.ordinal, r.total);
                ordinals.insert(e.ordinal);
            }
            EXPECT_EQ(ordinals.size(), plan.size()) << "no ordinal twice";
            // A level of one enemy has a single ordinal, so there is no room for a second, empty
            // entry.
            if (r.total >= 2) {
                EXPECT_GE(plan.size(), 2u) << "a first batch that covers all is followed by an empty one";
            }
        }
    }
}

TEST(DropPlan, SmallRowsGiveAnEmptyClosingEntry) {
    engine::Random random(7);
    const DropPlan none = makeDropPlan({0, 0, 0}, 12, random);
    // Even a row with nothing to drop gives two entries, both with a count of 0.
    ASSERT_EQ(none.size(), 2u);
    EXPECT_EQ(none[0].count + none[1].count, 0);
    const DropPlan one = makeDropPlan({1, 1, 1}, 12, random);
    ASSERT_EQ(one.size(), 2u);
    EXPECT_EQ(one[0].count, 1);
    EXPECT_EQ(one[1].count, 0);
    EXPECT_NE(one[0].ordinal, one[1].ordinal);
}

TEST(DropPlan, QuartersSplitTheLevelAndLargeRowsTakeThemInTurn) {
    struct Row {
        int quarter, total, lo, hi;
    };
    // Quarter 0 is the end of the level and quarter 3 its start. The bounds are rounded down: for
    // 15 enemies, three quarters are 11.25, so quarter 0 runs from 12 to 15. With 2 enemies
    // quarter 1 is empty, shown by a low bound of 2 above a high bound of 1.
    for (const Row& r : {Row{0, 15, 12, 15}, Row{1, 15, 8, 11}, Row{2, 15, 4, 7}, Row{3, 15, 1, 3}, Row{0, 8, 7, 8},
                         Row{1, 8, 5, 6}, Row{2, 8, 3, 4}, Row{3, 8, 1, 2}, Row{1, 2, 2, 1}}) {
        const OrdinalRange range = dropQuarter(r.quarter, r.total);
        EXPECT_EQ(range.lo, r.lo) << "quarter " << r.quarter << " of " << r.total;
        EXPECT_EQ(range.hi, r.hi) << "quarter " << r.quarter << " of " << r.total;
    }
    engine::Random random(3);
    const DropPlan plan = makeDropPlan({40, 2, 5}, 15, random);
    for (size_t i = 0; i < plan.size(); ++i) {
        // The entries go round the quarters from the end of the level: entries such as 0 and 4
        // belong in 12 to 15, 1 and 5 in 8 to 11.
        const OrdinalRange q = dropQuarter(static_cast<int>(i % 4), 15);
        EXPECT_GE(plan[i].ordinal, q.lo) << "entry " << i;
        EXPECT_LE(plan[i].ordinal, q.hi) << "entry " << i;
    }
}

// The factors default to 1; passing std::nullopt makes a wave that names none.
Wave wave(std::vector<WaveEnemy> entries, std::optional<double> hp = 1.0, std::optional<double> attack = 1.0) {
    return Wave{hp, attack, std::move(entries)};
}

// A generator whose next two draws are r and pos as wanted, found by trying seeds.
engine::Random drawing(bool below, int pos, double p, int waves) {
    // The search has no limit, so the wanted draws must be possible: a position from 2 to the
    // number of waves and a chance strictly between 0 and 1.
    for (std::uint64_t seed = 0;; ++seed) {
        engine::Random probe(seed);
        const bool r = probe.rand01() < p;
        // The probe has already spent its draws, so a fresh generator from the same seed is
        // returned and the caller meets the same two.
        if (r == below && probe.randInt(2, waves) == pos) return engine::Random(seed);
    }
}

TEST(BattleSetup, SpecialWavesGoBeforeTheDrawnWaveOnlyBelowTheirChanceAndBothDrawsAreAlwaysMade) {
    // Each wave has one enemy with an id of its own, so the list of first ids shows the order of
    // the waves.
    const std::vector<Wave> level = {wave({{1, 1, 0}}), wave({{2, 1, 0}}), wave({{3, 1, 0}})};
    dataLevel::SpecialWaveRow special;
    special.probability2 = 0.5;
    special.wave = {wave({{9, 1, 0}}, std::nullopt, std::nullopt), wave({{8, 1, 0}}, std::nullopt, std::nullopt)};
    struct Row {
        bool below;
        int pos;
        std::vector<int> firstIds;
    };
    // Positions count from 1: at 2 the special waves 9 and 8 go in, in their own order, before the
    // level's second wave.
    for (const Row& r : {Row{true, 2, {1, 9, 8, 2, 3}}, Row{true, 3, {1, 2, 9, 8, 3}}, Row{false, 2, {1, 2, 3}}}) {
        engine::Random random = drawing(r.below, r.pos, 0.5, 3);
        // Copied before the waves are built, so both generators start from the same state.
        engine::Random reference = random;
        const auto waves = buildBattleWaves(level, special, random);
        std::vector<int> ids;
        for (const Wave& w : waves) ids.push_back(w.entries[0].enemyID);
        EXPECT_EQ(ids, r.firstIds) << "pos " << r.pos;
        // The same two draws are made by hand; the next numbers agree only if the builder used up
        // as much of the sequence, even when it inserted nothing.
        reference.rand01();
        reference.randInt(2, 3);
        EXPECT_EQ(random.nextU64(), reference.nextU64()) << "two draws, inserted or not";
    }
    engine::Random untouched(5), reference(5);
    EXPECT_EQ(buildBattleWaves(level, std::nullopt, untouched).size(), 3u);
    EXPECT_EQ(untouched.nextU64(), reference.nextU64()) << "no special row, no draw";
}

TEST(BattleSetup, TheSeedIsTheTimeReadBackwardsAndThePowerFactorIsHeld) {
    // The digits are reversed and the first six kept, leading zeros included, so 008250 becomes
    // 8250. 1234567 turns into 7654321 and is cut to 765432; 42 is short enough to stay whole.
    EXPECT_EQ(battleSeed(1767052800), 8250u) << "0082507671 cut to 008250";
    EXPECT_EQ(battleSeed(1234567), 765432u);
    EXPECT_EQ(battleSeed(42), 24u);
    struct Row {
        double enemy, player, factor;
    };
    // The factor is 1 + (enemy - player) / 3000, held between 0.5 and 3: 1500 against 2400 gives 1
    // - 0.3 = 0.7, while 20000 against 1000 would give 7.33 and is held at 3.
    for (const Row& r : {Row{1500, 1500, 1}, Row{4500, 1500, 2}, Row{0, 4000, 0.5}, Row{20000, 1000, 3}, Row{1500, 2400, 0.7}})
        EXPECT_DOUBLE_EQ(firingMath::enemyPowerFactor(r.enemy, r.player), r.factor) << r.enemy << " vs " << r.player;
}

TEST(WaveSpawner, EntriesComeOnTheirFramesAndAWaveEndsOnlyWhenItsEnemiesAndItsBossAreGone) {
    const std::vector<Wave> waves = {wave({{11, 1, 0}, {100001, 2, 0}, {12, 3, 2}}), wave({{13, 1, 0}})};
    WaveSpawner spawner(waves);
    std::vector<WaveSpawner::Due> due;
    spawner.step(due);
    ASSERT_EQ(due.size(), 2u) << "the plane and the boss of frame 0, in list order";
    EXPECT_EQ(due[0].entry.enemyID, 11);
    EXPECT_TRUE(due[1].isBoss());
    EXPECT_EQ(spawner.entriesLeft(), 2) << "the boss entry waits for its boss";
    // Kept because the list is cleared next, and this id is what later takes the boss's entry out
    // of the wave.
    const int bossEntry = due[1].entryId;
    due.clear();
    spawner.step(due);
    EXPECT_TRUE(due.empty());
    spawner.step(due);
    ASSERT_EQ(due.size(), 1u);
    EXPECT_EQ(due[0].entry.enemyID, 12);
    // The argument is the number of enemies on the field. It is 0 here and all entries have come
    // due, so the boss's entry alone holds the wave.
    EXPECT_FALSE(spawner.advance(0));
    EXPECT_EQ(spawner.waveIndex(), 1) << "the boss has not arrived";
    spawner.removeEntry(bossEntry);
    EXPECT_FALSE(spawner.advance(1));
    EXPECT_EQ(spawner.waveIndex(), 1) << "an enemy is still on the field";
    // Moving to the next wave still returns false; true is kept for the end of the level. The
    // wave's frame starts again at 0, so its first entry comes on the next step.
    EXPECT_FALSE(spawner.advance(0));
    EXPECT_EQ(spawner.waveIndex(), 2);
    EXPECT_EQ(spawner.waveFrame(), 0);
    due.clear();
    spawner.step(due);
    ASSERT_EQ(due.size(), 1u);
    EXPECT_EQ(due[0].entry.enemyID, 13);
    EXPECT_TRUE(spawner.advance(0)) << "after the last wave the level is done";
    EXPECT_TRUE(spawner.levelDone());
}

TEST(PlaneDrag, ThePlaneFollowsTheFingersStepsWithinItsMarginsAndEachNewTouchRestartsTheDrag) {
    const engine::Size plane{150, 150}, screen{640, 960};
    PlaneDrag drag;
    EXPECT_FALSE(drag.moved(0, {100, 100}, {320, 240}, plane, screen)) << "no drag yet";
    drag.began(0, {100, 100});
    struct Row {
        engine::Vec2 finger, planeAt, expected;
        int bank;
    };
    // The finger's step is taken from the row before, so the order matters: from 105 to 125 is 20
    // and banks, while the 5 before it does not. The margin of 37.5 is a quarter of the plane's
    // 150, which gives 640 - 37.5 = 602.5 on the right. There the plane moves just 2.5 but still
    // banks, because the bank follows the finger.
    for (const Row& r : {Row{{105, 130}, {320, 240}, {325, 270}, 0}, Row{{125, 130}, {325, 270}, {345, 270}, 1},
                         Row{{100, 130}, {345, 270}, {320, 270}, -1}, Row{{900, 130}, {600, 270}, {602.5, 270}, 1},
                         Row{{900, -500}, {40, 40}, {40, 37.5}, 0}, Row{{900, 5000}, {40, 900}, {40, 922.5}, 0}}) {
        // The plane's position is passed in each time; the drag itself remembers the finger, not
        // the plane.
        const auto step = drag.moved(0, r.finger, r.planeAt, plane, screen);
        ASSERT_TRUE(step);
        EXPECT_EQ(step->position, r.expected) << "finger at " << r.finger.x << "," << r.finger.y;
        EXPECT_EQ(step->bank, r.bank);
    }
    EXPECT_FALSE(drag.moved(1, {0, 0}, {320, 240}, plane, screen)) << "another finger does not drag";
    // Finger 0 has not ended, yet the new touch replaces it. The next step is 20 - 10 = 10,
    // measured from the new touch and not from the old finger's last point.
    drag.began(1, {10, 10});
    const auto fresh = drag.moved(1, {20, 10}, {320, 240}, plane, screen);
    ASSERT_TRUE(fresh) << "a new touch takes over from its own point";
    EXPECT_EQ(fresh->position, engine::Vec2(330, 240));
    drag.ended(0);
    EXPECT_TRUE(drag.isTracking()) << "the end of a finger no longer tracked changes nothing";
    drag.ended(1);
    EXPECT_FALSE(drag.isTracking()) << "however far from the last point it ends";
}

}  // namespace
