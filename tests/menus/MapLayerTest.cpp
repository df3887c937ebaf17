// The world map on the hub: the nodes and roads for a given progress, the taps of passed, current and newly
// opened levels, the unlock animation after a first win, the drag and its fling, the back button and key.
#include "MenuFixture.h"

#include "app/layers/menus/IndexLayer.h"
#include "app/layers/menus/LevelInfoUI.h"
#include "app/layers/menus/MapLayer.h"
#include "app/layers/dialogs/DialogLayer.h"
#include "engine/BitmapLabel.h"
#include "engine/SpriteFrameCache.h"
#include "engine/ui/Text.h"

namespace menus_test {
namespace {

using Offsets = std::array<double, 3>;

// Tests set the progress first and open the map afterwards, since its nodes, roads and starting
// offset are built from it. Pictures are told apart by comparing a sprite's frame with the one
// cached under a name.
class WorldMap : public MenuTest {
protected:
    // Declaring the constructor that takes a frame size removes the implicit default one, which
    // the fixtures of the normal screen size still need.
    WorldMap() = default;
    explicit WorldMap(engine::Size frameSize) : MenuTest(frameSize) {}

    // The hub with the map in its content slot, for the progress set before.
    MapLayer* openMap() {
        enterHub();
        MyApp::enterMapScene();
        stepFrame();
        return content<MapLayer>();
    }
    // Dots of the node layer (roads) drawn with the picture, counted by the frame they show.
    int dots(MapLayer* map, const char* frame) const {
        int n = 0;
        for (const auto& child : map->nodeLayer()->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child.get());
            // Roads are made of sprites without a name, so the empty name keeps the named children
            // of the layer out of the count. The check for a frame stops a sprite without one from
            // matching a name the cache does not hold.
            if (sprite && child->getName().empty() && sprite->getSpriteFrame() &&
                sprite->getSpriteFrame() == engine::SpriteFrameCache::instance().getSpriteFrameByName(frame))
                ++n;
        }
        return n;
    }
    bool shows(engine::Sprite* node, const char* frame) const {
        return node->getSpriteFrame() == engine::SpriteFrameCache::instance().getSpriteFrameByName(frame);
    }
    // Gives an empty text when no dialog is open, so a missing notice fails the comparison instead
    // of crashing.
    std::string noticeText() const {
        auto* dialog = overlay<DialogLayer>();
        auto* text = dialog ? dynamic_cast<engine::ui::Text*>(widget(dialog, "Label_27_2_3_1")) : nullptr;
        return text ? text->getString() : "";
    }
    // A press at the point, a move by dy over `frames` frames, and the release.
    void drag(engine::Vec2 from, double dy, int frames) {
        harness.touchBegan(from);
        // The move is spread evenly, so dy / frames is the finger's speed: 100 px over 10 frames
        // is 10 px a frame. The release comes in the same frame as the last move, at the same
        // point.
        for (int i = 1; i <= frames; ++i) {
            stepFrame();
            harness.touchMoved({from.x, from.y + dy * i / frames});
        }
        harness.touchEnded({from.x, from.y + dy});
    }
};

TEST_F(WorldMap, ANewPlayersMapOpensAtTheBottomWithLevelOneMarked) {
    skipTutorial();
    MapLayer* map = openMap();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->offsets(), (Offsets{0, 0, 0}));
    EXPECT_EQ(map->pictureHeight(), 1024);
    // The current level has its own picture with a ring and a pointer. Later levels are grey, with
    // a larger picture for a boss such as level 4.
    EXPECT_TRUE(shows(map->levelNode(1), "jihuolan.png"));
    EXPECT_NE(map->levelNode(1)->getChildByName("ring"), nullptr);
    EXPECT_NE(map->levelNode(1)->getChildByName("pointer"), nullptr);
    EXPECT_EQ(map->levelNode(1)->getChildByTag(1), nullptr) << "the current level shows no number";
    EXPECT_TRUE(shows(map->levelNode(2), "weijihuoguanka xiao.png"));
    EXPECT_TRUE(shows(map->levelNode(4), "weijihuoguanka da.png"));
    EXPECT_EQ(dots(map, "load.png"), 0) << "every road is grey";
    EXPECT_GT(dots(map, "loadGray.png"), 50 * 14);
    EXPECT_EQ(map->tapOf(2), MapLayer::Tap::None);

    // A future level is tapped before the current one, so an empty result cannot be confused with
    // a panel that is already open.
    harness.tapNode(*map->levelNode(2));
    stepFrame();
    EXPECT_EQ(overlay<LevelInfoUI>(), nullptr) << "a future level does not answer";
    clearSounds();
    harness.tapNode(*map->levelNode(1));
    stepFrame();
    ASSERT_NE(overlay<LevelInfoUI>(), nullptr);
    EXPECT_EQ(overlay<LevelInfoUI>()->levelId(), 1);
    EXPECT_EQ(played(GAME_SOUND::TOUCH_EFFECT), 1);
}

TEST_F(WorldMap, PassedLevelsShowTheirStarsAndTheCurrentLevelOpensItsPanel) {
    skipTutorial();
    // The entries are the stars of levels 1, 2, 3 and so on. A 0 is a level that was started but
    // not won, so it is the current level and not a passed one.
    setProgress({3, 2, 1, 2, 0});  // level 4 (a boss) passed, level 5 started
    MapLayer* map = openMap();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->progress().current, 5);
    EXPECT_EQ(map->dressing(), MapRules::Dressing::Open);
    auto stars = [&](int level) {
        int n = 0;
        // The comparison adds 1 for each child named star and 0 for the others, such as the
        // number.
        for (const auto& child : map->levelNode(level)->getChildren()) n += child->getName() == "star";
        return n;
    };
    EXPECT_EQ(stars(1), 3);
    EXPECT_EQ(stars(2), 2);
    EXPECT_EQ(stars(3), 1);
    auto* number = dynamic_cast<engine::BitmapLabel*>(map->levelNode(2)->getChildByTag(1));
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->getString(), "2");
    // The number of a boss is still created under tag 1 and only hidden, so the child exists here,
    // unlike on the current level.
    EXPECT_FALSE(map->levelNode(4)->getChildByTag(1)->isVisible()) << "a boss shows its badge, not its number";
    EXPECT_TRUE(shows(map->levelNode(4), "jihuohong.png"));
    EXPECT_TRUE(shows(map->levelNode(5), "jihuolan.png"));
    EXPECT_NE(map->levelNode(5)->getChildByName("ring"), nullptr);
    // The number of dots is the whole part of the length over 11. From (500, 190) to (250, 230) is
    // about 253.2 px, which gives 23; the next road is about 226.7 px and gives 20.
    const int lit = dots(map, "load.png");
    // A dot every 11 px: 23, 20, 21 and 20 dots from (500, 190) by (250, 230), (100, 400), (270, 570) to (480, 650).
    EXPECT_EQ(lit, 23 + 20 + 21 + 20) << "roads 1 to 4 lit, and the road into the current level";

    harness.tapNode(*map->levelNode(4));
    stepFrame();
    ASSERT_NE(overlay<LevelInfoUI>(), nullptr);
    EXPECT_EQ(overlay<LevelInfoUI>()->variant(), LevelInfoUI::Variant::Boss) << "level 4's row has a boss texture";
}

TEST_F(WorldMap, ALockedCurrentLevelTellsTheStarsItNeeds) {
    skipTutorial();
    // Seven levels with one star and one with two make 9, one short of what level 9 asks, so it is
    // the current level but stays locked.
    setProgress({1, 1, 1, 1, 1, 1, 1, 2});  // 9 stars; level 9 asks for 10
    MapLayer* map = openMap();
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(shows(map->levelNode(9), "jiesuoguankadi.png"));
    EXPECT_NE(map->levelNode(9)->getChildByName("lock"), nullptr);
    harness.tapNode(*map->levelNode(9));
    stepFrame();
    // The tap is answered, but with a notice in place of the level's panel.
    EXPECT_EQ(overlay<LevelInfoUI>(), nullptr);
    EXPECT_EQ(noticeText(), "关卡开启需要星星数达到10");
    auto* stars = dynamic_cast<engine::ui::Text*>(widget(overlay<DialogLayer>(), "Label_27_2_3"));
    ASSERT_NE(stars, nullptr);
    EXPECT_EQ(stars->getString(), "(您当前星星数9)");
}

TEST_F(WorldMap, AFirstWinDrawsTheRoadDotByDotThenUnlocksTheNextLevel) {
    skipTutorial();
    setProgress({3, 2});
    // Marks the win of level 2 as not yet celebrated; with level 3 open, this makes the map choose
    // the unlock dressing.
    dataUser::setIsFirstPass(true);
    MapLayer* map = openMap();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->dressing(), MapRules::Dressing::Unlock);
    EXPECT_TRUE(map->isRoadAnimating());
    const int roadDots = 20;  // (250, 230) to (100, 400), a dot every 11 px
    // Counted before any dot of the new road is lit, so later differences give the dots of the
    // animated road alone.
    const int staticLit = dots(map, "load.png");
    EXPECT_TRUE(dataUser::getIsFirstPass());
    clearSounds();
    // The limit of 90 frames allows 4 for each of the 20 dots and 10 to spare.
    ASSERT_TRUE(stepUntil([&] { return map->levelNode(3)->getChildByName("flash") != nullptr; }, 4 * roadDots + 10));
    // 19 of the 20 dots are lit when the flash begins; the last one follows and is counted further
    // down.
    EXPECT_EQ(dots(map, "load.png") - staticLit, roadDots - 1) << "the flash starts with the last dot but one";
    EXPECT_FALSE(dataUser::getIsFirstPass()) << "cleared as the flash starts";
    // Loads the saved data again, so the flag read afterwards comes from the profile and not from
    // memory. The open map carries on after it.
    restart();
    EXPECT_FALSE(dataUser::getIsFirstPass()) << "and saved";
    EXPECT_FALSE(map->isUnlocked());
    EXPECT_EQ(map->tapOf(3), MapLayer::Tap::None) << "no tap while it unlocks";

    ASSERT_TRUE(stepUntil([&] { return map->isUnlocked(); }, 60));
    EXPECT_EQ(played(GAME_SOUND::LEVEL_UNLOCK_EFFECT), 1);
    EXPECT_TRUE(shows(map->levelNode(3), "jihuolan.png"));
    EXPECT_NE(map->levelNode(3)->getChildByName("ring"), nullptr);
    EXPECT_EQ(map->tapOf(3), MapLayer::Tap::Unlocked);
    stepFrames(10);
    EXPECT_EQ(dots(map, "load.png") - staticLit, roadDots);

    // The unlocked level opens on the press, and the press does not scroll the map.
    const Offsets before = map->offsets();
    // A point near the corner of the node and not its centre, so the press is tested away from the
    // middle of the picture.
    const engine::Vec2 corner = map->levelNode(3)->toWorld({20, 20});
    harness.touchBegan(corner);
    // Checked before any move, frame or release: this node answers the press, while other levels
    // open on a release that has not moved.
    EXPECT_NE(overlay<LevelInfoUI>(), nullptr);
    // 200 px down would scroll the map if the press had also started a drag.
    harness.touchMoved({corner.x, corner.y - 200});
    harness.touchEnded({corner.x, corner.y - 200});
    stepFrames(3);
    EXPECT_EQ(map->offsets(), before);
}

TEST_F(WorldMap, AMapLeftBeforeTheFlashOwesTheAnimationAgain) {
    skipTutorial();
    setProgress({3, 2});
    dataUser::setIsFirstPass(true);
    MapLayer* map = openMap();
    ASSERT_NE(map, nullptr);
    // Far too early for the flash, so the flag is still set when the map is left.
    stepFrames(20);
    MyApp::enterIndexLayer();
    stepFrame();
    EXPECT_NE(content<IndexLayer>(), nullptr);
    // 200 frames are more than the whole road takes. A timer that outlived the map would have
    // cleared the flag by now, or touched a map that is gone.
    stepFrames(200);  // the road's timer went with the map
    EXPECT_TRUE(dataUser::getIsFirstPass());
    MyApp::enterMapScene();
    stepFrame();
    EXPECT_TRUE(content<MapLayer>()->isRoadAnimating());
}

TEST_F(WorldMap, AFirstWinIntoALockedLevelLeavesTheFlagAndTellsTheStarsNeeded) {
    skipTutorial();
    // Eight levels with one star each make 8, below the 10 that level 9 needs, so the win opens no
    // road.
    setProgress({1, 1, 1, 1, 1, 1, 1, 1});
    dataUser::setIsFirstPass(true);
    MapLayer* map = openMap();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->dressing(), MapRules::Dressing::LockedAfterWin);
    EXPECT_FALSE(map->isRoadAnimating());
    stepFrames(200);
    // The flag is cleared by the flash alone, and none is played here, so it is still set after
    // any number of frames.
    EXPECT_TRUE(dataUser::getIsFirstPass());
    harness.tapNode(*map->levelNode(9));
    stepFrame();
    EXPECT_EQ(noticeText(), "关卡开启需要星星数达到10");
}

TEST_F(WorldMap, ADragScrollsTheLayersAtTheirRatiosAndATapThatMovedOpensNothing) {
    skipTutorial();
    setProgress({3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 0});  // level 21 current, y 3090
    MapLayer* map = openMap();
    ASSERT_NE(map, nullptr);
    // The three layers move in the ratio 1 : 2 : 4. The nearest stands at -2610, which puts level
    // 21 at 3090 - 2610 = 480 on the screen.
    EXPECT_EQ(map->offsets(), (Offsets{-652.5, -1305, -2610}));
    clearSounds();
    // A slow drag from a passed level: 60 px down over 60 frames, so no fling.
    const engine::Vec2 on = map->levelNode(20)->toWorld({48, 48});
    // At 1 px a frame the release starts no glide. The layers move by 15, 30 and 60 px, and the
    // five frames after it would show any glide.
    drag(on, -60, 60);
    stepFrames(5);
    EXPECT_EQ(map->offsets(), (Offsets{-667.5, -1335, -2670}));
    EXPECT_EQ(played(GAME_SOUND::TOUCH_EFFECT), 1) << "the release is heard";
    EXPECT_EQ(overlay<LevelInfoUI>(), nullptr) << "but nothing opens";

    // A quick drag: 100 px up in 10 frames glides on at 10 px a frame, slowing by 0.2 each frame.
    drag({320, 300}, 100, 10);
    // Taken right after the release and before the first glide frame, so the differences below
    // hold the glide alone.
    const double released = map->offsets()[2];
    stepFrame();
    EXPECT_NEAR(map->offsets()[2] - released, 9.8, 1e-9);
    stepFrame();
    EXPECT_NEAR(map->offsets()[2] - released, 9.8 + 9.6, 1e-9);
    stepFrames(60);
    // The glide adds 9.8 + 9.6 + ... + 0.2, which is 0.2 times the sum of 1 to 49, so 245 px. It
    // ends within 49 frames, and the 62 stepped here cover that.
    EXPECT_NEAR(map->offsets()[2] - released, 245, 1e-6);
    // The farthest layer takes a quarter of it all: 25 px from the drag of 100 and 61.25 px from
    // the glide.
    EXPECT_NEAR(map->offsets()[0] - (-667.5 + 25), 245 / 4.0, 1e-6);

    // A release in the frame of the press that moved glides at 60 px a frame the way it moved.
    const Offsets still = map->offsets();
    harness.touchBegan({320, 300});
    harness.touchMoved({320, 340});
    harness.touchEnded({320, 340});
    // The move itself counts at once, before a frame has passed; the glide is added to it from the
    // next frame on.
    EXPECT_NEAR(map->offsets()[2] - still[2], 40, 1e-9);
    stepFrame();
    EXPECT_NEAR(map->offsets()[2] - still[2], 40 + 59.8, 1e-9);
    stepFrame();
    EXPECT_NEAR(map->offsets()[2] - still[2], 40 + 59.8 + 59.6, 1e-9);
}

// The same map on a taller screen, where more of it is in view and the upper limit of the scroll
// changes with it.
class TallWorldMap : public WorldMap {
protected:
    TallWorldMap() : WorldMap(engine::Size{640, 1387}) {}
};

TEST_F(TallWorldMap, TheOffsetsStayWithinTheMap) {
    skipTutorial();
    MapLayer* map = openMap();
    ASSERT_NE(map, nullptr);
    // Dragging up at the bottom would take the offsets above 0, so they have to stay where they
    // are.
    drag({320, 300}, 300, 50);
    stepFrames(5);
    EXPECT_EQ(map->offsets(), (Offsets{0, 0, 0})) << "the bottom of the map is the limit";
    // Twenty drags of 600 px ask for 12000 px, far more than the nearest layer has. Each layer
    // stops at a limit of its own: a quarter of 7765 would be about 1941, yet the farthest halts
    // at 1621.
    for (int i = 0; i < 20; ++i) {
        drag({320, 1000}, -600, 45);
        stepFrame();
    }
    EXPECT_EQ(map->offsets(), (Offsets{-1621, -3669, -7765})) << "the top: three pictures and a taller screen";
}

TEST_F(WorldMap, TheBackButtonShowsTheMenuAndTheBackKeyANewHub) {
    skipTutorial();
    MapLayer* map = openMap();
    ASSERT_NE(map, nullptr);
    tapWidget(map->uiLayer(), "Button_1");
    stepFrame();
    EXPECT_NE(content<IndexLayer>(), nullptr);
    // The button only changes the content of the hub that is already there, while the back key
    // further down starts a change of scene.
    EXPECT_FALSE(harness.director().isChangingScene());

    MyApp::enterMapScene();
    stepFrame();
    harness.pressBack();
    EXPECT_TRUE(harness.director().isChangingScene()) << "a fresh hub with the main menu";
}

}  // namespace
}  // namespace menus_test
