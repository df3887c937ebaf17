// Whole battles through the real HUD, headless, from the loading screen to the win screen: what the win
// books on disk and in the key-value store, a second win that has nothing more to pay, the tutorial steps
// tapped through, and a revival bought after the plane is downed.
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "PlaythroughFixture.h"
#include "app/layers/battle/MainLayerUIPause.h"
#include "app/sprites/RewardMotion.h"
#include "app/tables/PlayerDataJson.h"
#include "engine/FileUtils.h"

namespace {

using battle_ui_test::Playthrough;

// The profile as the win should leave it: the one before, with the win's bookings applied by hand.
PlayerData expectedAfterWin(PlayerData p, const BattleResult& r, const ResultLayer::WinBooking& booked, int bombsUsed,
                            int firstUuid) {
    const int stars = ResultLayer::starsFromHp(r.hp);
    LevelRecord& level = *p.levels[0];
    const bool pays = stars < 3 || !level.state.has_value();
    if (stars == 3) level.state = true;
    if (pays) p.diamond += r.num;
    level.star = std::max(level.star, stars);
    level.total = level.total.value_or(0) + 1;
    level.time += 1;
    p.isFirstPass = true;
    p.energy = std::max<std::int64_t>(0, p.energy - dataLevel::getLevelInfo(1)->engine);
    p.boomNum -= bombsUsed;
    p.task->task51.num += 1;
    int uuid = firstUuid;
    for (int propID : booked.drops) {
        const std::string id = "drop-" + std::to_string(uuid++);
        auto record = std::make_shared<DepotItemRecord>(DepotItemRecord{id, propID});
        (propID <= 15 ? p.depot.material : p.depot.resource)[id] = record;
    }
    return p;
}

PlayerData copyOf(const PlayerData& p) {
    std::vector<std::string> problems;
    return *decodePlayerData(encodePlayerData(p), problems);
}

TEST_F(Playthrough, LevelOneThroughTheHudEndsOnTheWinScreenWithExactlyItsBookings) {
    setBalances(100, 5000);
    // Armor at its top level: the plane comes home with more than 80 % of its hit points, a three-star win.
    const Ref<EquipmentRecord> armor = dataUser::getAllArmor(true).front();
    armor->level = dataProp::getPlayerEquip(armor->id)->maxLevel;
    writePlayerData2File();
    const PlayerData before = copyOf(dataUser::getPlayerData());
    const autopilot::Outcome outcome = play(1, 1500);
    ASSERT_TRUE(outcome.finished) << outcome.report;
    EXPECT_TRUE(sawHud) << "the battle ran under the real HUD";
    WinLayer* screen = winScreen();
    ASSERT_NE(screen, nullptr) << "the hub shows the win screen";
    const BattleResult first = result();
    EXPECT_GT(first.hp, 0);
    EXPECT_EQ(first.id, 1);
    EXPECT_GT(first.num, 0);

    const std::string expected = encodePlayerData(expectedAfterWin(copyOf(before), first, screen->booking(), bombsUsed, 1));
    EXPECT_EQ(profileOnDisk(), expected);
    engine::KeyValueStore disk(engine::FileUtils::instance());
    EXPECT_EQ(disk.getInt(GAME_KEY::DIAMOND_NUM, -1), 5000 + first.num);
    EXPECT_EQ(disk.getInt(GAME_KEY::ENERGY_NUM, -1), 95);
    EXPECT_FALSE(disk.getBool(STORED_KEY::ONE_PASS_4_LEVEL.name, false));

    // A second win of the level: with three stars the level's payment is made and pays nothing more.
    const PlayerData between = copyOf(dataUser::getPlayerData());
    const int dropsSoFar = static_cast<int>(screen->booking().drops.size());
    bombsUsed = 0;
    const autopilot::Outcome again = play(1, 1500);
    ASSERT_TRUE(again.finished) << again.report;
    ASSERT_NE(winScreen(), nullptr);
    const BattleResult second = result();
    EXPECT_EQ(profileOnDisk(),
              encodePlayerData(expectedAfterWin(copyOf(between), second, winScreen()->booking(), bombsUsed, dropsSoFar + 1)));
    if (ResultLayer::starsFromHp(first.hp) == 3 && ResultLayer::starsFromHp(second.hp) == 3)
        EXPECT_EQ(dataUser::getDiamond(), 5000 + first.num) << "the second three-star win paid nothing";
    else
        ADD_FAILURE() << "the runs were not both three-star wins (" << first.hp << ", " << second.hp << ")";
}

TEST_F(Playthrough, WithTheTutorialPendingTheRunTapsThroughEveryStep) {
    autopilot::setBattleTips(1);
    const autopilot::Outcome outcome = play(1, 1500, [this] { followGuides(); });
    ASSERT_TRUE(outcome.finished) << outcome.report;
    ASSERT_NE(winScreen(), nullptr);
    ASSERT_FALSE(textSteps.empty());
    EXPECT_EQ(textSteps.front(), GAME_GUIDE_TEXT::TEXT_3) << "the first-battle step comes first";
    EXPECT_EQ(readStoredKey(STORED_KEY::FIGHTING_GUIDE), 0);
    // The boss tips come unless the rampage tip dropped them; each shown tip was followed to its button.
    const auto shown = [this](const char* text) { return std::find(textSteps.begin(), textSteps.end(), text) != textSteps.end(); };
    EXPECT_EQ(readStoredKey(STORED_KEY::PROTECT_TIP), shown(GAME_GUIDE_TEXT::TEXT_12) ? 0 : 1);
    EXPECT_EQ(readStoredKey(STORED_KEY::BAO_ZOU_TIP), shown(GAME_GUIDE_TEXT::TEXT_11) ? 0 : 1);
    EXPECT_EQ(spotlightsPressed, static_cast<int>(shown(GAME_GUIDE_TEXT::TEXT_12)) + static_cast<int>(shown(GAME_GUIDE_TEXT::TEXT_13)));
    EXPECT_TRUE(shown(GAME_GUIDE_TEXT::TEXT_12) || shown(GAME_GUIDE_TEXT::TEXT_11)) << "a boss tip or the rampage tip came";
}

TEST_F(Playthrough, ARevivalBoughtAfterThePlaneIsDownedGoesOnToWin) {
    setBalances(100, 200000);
    int revivals = 0;
    const auto revive = [&] {
        NormalDialog* offer = revivalOffer();
        if (!offer) return;
        ++revivals;
        stepFrames(20);  // the offer pops in; the plane's explosion is still playing
        tapWidget(offer, "Button_3");
    };
    // High among strong enemies the plane is rammed down; revived, it flies low again and wins.
    const autopilot::Outcome downed =
        play(1, 60000, revive, [&] { return revivals > 0 || resultShown(); }, {.flightHeight = battle_ui_test::kAmongTheEnemies});
    ASSERT_TRUE(downed.finished) << downed.report;
    ASSERT_EQ(revivals, 1) << "the plane was downed";
    const autopilot::Outcome outcome = fly(revive);
    ASSERT_TRUE(outcome.finished) << outcome.report;
    ASSERT_NE(winScreen(), nullptr) << "the revived plane went on to win";
    EXPECT_EQ(dataUser::getDiamond(), 200000 - 20000 * revivals + (winScreen()->booking().paid ? result().num : 0));
}

// What the plane leaves when it is downed (a shield and four fire-ups about where it fell) is set free and
// moved once with the speed it had, none yet: the five stay where they fell while the explosion plays, the
// offer waits and the revived plane flies in far below them.
TEST_F(Playthrough, WhatTheDownedPlaneLeavesStaysWhereItFellThroughTheRevival) {
    setBalances(100, 200000);
    struct Left {
        std::weak_ptr<engine::Node> node;
        engine::Vec2 at;
    };
    std::vector<Left> left;
    std::optional<engine::Vec2> fellAt;
    const auto downed = [&] {
        if (!left.empty() || !revivalOffer()) return;
        const BattleView& view = battleScene()->battle()->view();
        fellAt = view.plane().getPosition();
        const auto pickups = view.pickups();
        for (size_t i = pickups.size() >= 5 ? pickups.size() - 5 : 0; i < pickups.size(); ++i)
            left.push_back({pickups[i]->node(), pickups[i]->getPosition()});
    };
    const autopilot::Outcome flown = play(1, 60000, downed, [&] { return !left.empty() || resultShown(); },
                                          {.flightHeight = battle_ui_test::kAmongTheEnemies});
    ASSERT_TRUE(flown.finished) << flown.report;
    ASSERT_EQ(left.size(), 5u) << "the plane was downed";
    std::vector<int> kinds;
    for (const auto& pickup : battleScene()->battle()->view().pickups())
        for (const Left& l : left)
            if (l.node.lock() == pickup->node()) kinds.push_back(pickup->kind());
    EXPECT_EQ(kinds, (std::vector<int>{R_PROTECT, R_WEAPON_UP1, R_WEAPON_UP1, R_WEAPON_UP1, R_WEAPON_UP1}));
    for (const Left& l : left) EXPECT_LE(l.at.distance(*fellAt), 100 + 1e-9) << "dropped about the plane";

    stepFrames(20);
    tapWidget(revivalOffer(), "Button_3");
    for (int frame = 0; frame < 120; ++frame) {
        stepFrame();
        for (const Left& l : left)
            if (engine::NodePtr node = l.node.lock()) {
                ASSERT_EQ(node->getPosition(), l.at) << "frame " << frame << " after the revival";
            }
    }
    EXPECT_FALSE(battleScene()->battle()->view().isPaused()) << "the revived battle ran";
}

// The phone's back key over a running battle: pressed again and again it leaves one pause dialog, and the
// battle runs again only after a count started from the dialog that is left, whatever the key did meanwhile.
TEST_F(Playthrough, TheBackKeyLeavesOnePauseDialogAndOnlyItsCountResumes) {
    const auto stepsRun = [this] { return battleScene()->battle()->view().steps(); };
    const autopilot::Outcome flown =
        play(1, 1500, {}, [&] { return (battleScene() && battleScene()->battle() && stepsRun() > 60) || resultShown(); });
    ASSERT_TRUE(flown.finished && battleScene()) << flown.report;
    const auto dialogs = [this] {
        std::vector<PauseDialog*> found;
        for (const auto& child : scene()->getChildren())
            if (auto* d = dynamic_cast<PauseDialog*>(child.get())) found.push_back(d);
        return found;
    };
    const auto pausedUnderOneDialog = [&](const char* when) {
        SCOPED_TRACE(when);
        const uint64_t before = stepsRun();
        stepSeconds(1);
        EXPECT_EQ(stepsRun(), before) << "the battle stays paused";
        const std::vector<PauseDialog*> open = dialogs();
        ASSERT_EQ(open.size(), 1u);
        EXPECT_TRUE(open.front()->isVisible());
    };
    const auto continueAndCount = [&] {
        tap(dialogs().back(), "Button_1");
        stepSeconds(2.5);
    };

    for (int press = 0; press < 5; ++press) {
        harness.pressBack();
        stepFrame();
    }
    pausedUnderOneDialog("five presses");
    continueAndCount();
    EXPECT_TRUE(dialogs().empty());
    uint64_t before = stepsRun();
    stepFrames(10);
    EXPECT_EQ(stepsRun(), before + 10) << "the count resumed the battle";

    // Pressed during a count: the count ends under the new dialog and leaves the battle paused.
    harness.pressBack();
    tap(dialogs().front(), "Button_1");
    for (int press = 0; press < 4; ++press) {
        stepFrames(20);
        harness.pressBack();
    }
    stepSeconds(2.5);
    pausedUnderOneDialog("four presses during the count");
    continueAndCount();
    EXPECT_TRUE(dialogs().empty());
    before = stepsRun();
    stepFrames(10);
    EXPECT_EQ(stepsRun(), before + 10) << "the second dialog's count resumed the battle";
}

}  // namespace

namespace {

using battle_ui_test::Playthrough;

TEST_F(Playthrough, AWaitingShieldTipWithNoShieldLeftLetsTheBattleGoOnUnderItsSpotlight) {
    writeStoredKey(STORED_KEY::PROTECT_TIP, 1);
    dataUser::increaseProtectNum(-dataUser::getProtectNum());
    setBalances(100, 0);
    GuideLayer* pressed = nullptr;
    const autopilot::Outcome outcome = play(
        1, 1500,
        [&] {
            for (const auto& child : scene()->getChildren())
                if (auto* step = dynamic_cast<TextGuideLayer*>(child.get()); step && step->isVisible()) {
                    harness.tap({320, 300}, battle_ui_test::kTapTouch);
                    return;
                }
            auto* spot = dynamic_cast<GuideLayer*>(scene()->getChildByTag(MainLayerUI::kSpotlightTag));
            if (!spot || pressed) return;
            sent.clear();
            harness.tap(spot->getClipper()->toWorld(spot->getStencil()->getPosition()), battle_ui_test::kTapTouch);
            pressed = spot;
        },
        [&] { return pressed != nullptr || resultShown(); });
    ASSERT_TRUE(outcome.finished && pressed) << "the shield tip never came: " << outcome.report;
    EXPECT_EQ(sent, (std::vector<std::string>{"pause", "continue"})) << "nothing to use and too poor to buy ten";
    stepFrames(2);
    ASSERT_NE(battleScene(), nullptr);
    EXPECT_FALSE(battleScene()->battle()->view().isPaused()) << "the battle runs again";
    EXPECT_EQ(scene()->getChildByTag(MainLayerUI::kSpotlightTag), pressed) << "the spotlight stays until a shield is used";
    EXPECT_EQ(readStoredKey(STORED_KEY::PROTECT_TIP), 0);
}

}  // namespace
