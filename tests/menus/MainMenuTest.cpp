// The main menu on the hub: its buttons, the one sound switch, the power label, the firing demo's
// timeline, the first-run tutorial and the back key that saves and ends the game.
#include "MenuFixture.h"

#include "app/layers/guide/FightingGuide.h"
#include "app/layers/menus/IndexLayer.h"
#include "app/layers/menus/MapLayer.h"
#include "app/layers/menus/PlaneShowLayer.h"
#include "app/layers/guide/GuidLayer.h"
#include "app/layers/guide/TextGuideLayer.h"
#include "engine/ShaderCache.h"
#include "engine/testing/RecordingRenderer.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/BitmapText.h"

namespace menus_test {
namespace {

// The menu lives in the hub's content slot, so menu() is null once another layer has taken that
// slot. Buttons are looked up by name in its layout: Button_1 opens the map and Button_2 is the
// sound switch.
class MainMenu : public MenuTest {
protected:
    IndexLayer* menu() const { return content<IndexLayer>(); }
    engine::ui::Widget* button(const char* name) const { return widget(menu()->layout(), name); }
    // Reads the picture of the icon inside the switch: the hong picture stands for sound off, the
    // lan picture for sound on. A missing icon gives an empty name, which matches neither.
    std::string soundFrame() const {
        auto* icon = dynamic_cast<engine::ui::ImageView*>(widget(button("Button_2"), "Image_15"));
        return icon ? icon->getTextureName() : "";
    }
};

TEST_F(MainMenu, TheMapButtonOpensTheWorldMapAndTheLabelShowsThePower) {
    skipTutorial();
    enterHub();
    ASSERT_NE(menu(), nullptr);
    auto* power = dynamic_cast<engine::ui::BitmapText*>(widget(menu()->layout(), "BitmapLabel_21"));
    ASSERT_NE(power, nullptr);
    EXPECT_EQ(power->getString(), "4000") << "the new player's items";
    clearSounds();
    tapWidget(menu()->layout(), "Button_1");
    EXPECT_EQ(played(GAME_SOUND::TOUCH_EFFECT), 1);
    // The map is looked up one frame after the tap, once the content slot has been changed.
    stepFrame();
    EXPECT_NE(content<MapLayer>(), nullptr);
    EXPECT_EQ(overlay<GuideLayer>(), nullptr);
    EXPECT_FALSE(MyApp::gIsGuiding);
}

// Whether the quad covers the point (the menu draws no turned quads).
bool covers(const engine::Quad& q, engine::Vec2 p) {
    // Taking the smallest and largest of all four corners also handles mirrored quads, whose left
    // corner may have the larger x. With a braced list std::minmax returns values, not references,
    // so the bindings outlive the list. Points on the edge count as covered.
    const auto [x0, x1] = std::minmax({q.bl.x, q.br.x, q.tl.x, q.tr.x});
    const auto [y0, y1] = std::minmax({q.bl.y, q.br.y, q.tl.y, q.tr.y});
    return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1;
}

TEST_F(MainMenu, TheDemosBeamShinesBehindTheTitleAndThePower) {
    skipTutorial();
    // The body is changed before the hub is entered, so the demo is built with the plane that
    // fires the beam.
    dataUser::getPlayerData().prop.body->id = 4;  // 辉煌荣耀, whose body fires a beam
    enterHub();
    // The demo appears after 0.5 s, which leaves it half a second to fire before the frame is
    // recorded.
    stepSeconds(1);
    engine::test::RecordingRenderer recorder;
    harness.director().drawScene(recorder);
    // The beam's draws are recognised by their shader program: the same key in the cache is
    // expected to give the same program object, so comparing pointers is enough.
    const engine::ShaderProgram* beam =
        engine::ShaderCache::instance().get("gray", "res/cui/newui/gray.vsh", "res/cui/newui/gray.fsh").get();
    for (const char* name : {"Image_title", "BitmapLabel_21"}) {
        SCOPED_TRACE(name);
        engine::Node* node = widget(menu()->layout(), name);
        ASSERT_NE(node, nullptr);
        const engine::Vec2 at = node->toWorld({node->getContentSize().width / 2, node->getContentSize().height / 2});
        int lastBeam = -1, lastOther = -1;
        // Draws are recorded in drawing order, so a higher index lies on top. For the centre of
        // the node this keeps the last beam draw and the last other draw: with the beam last at 12
        // and the title at 30, the title is in front.
        for (int i = 0; i < static_cast<int>(recorder.draws.size()); ++i)
            for (const engine::Quad& q : recorder.draws[i].quads)
                if (covers(q, at)) (recorder.draws[i].program == beam ? lastBeam : lastOther) = i;
        // Without this check a missing beam would leave lastBeam at -1, and the comparison after
        // it would pass for the wrong reason.
        EXPECT_GE(lastBeam, 0) << "the beam reaches up there";
        EXPECT_GT(lastOther, lastBeam) << "and is drawn under it";
    }
}

TEST_F(MainMenu, TheSoundSwitchTurnsMusicAndEffectsOnAndOffTogether) {
    skipTutorial();
    // Both channels are muted before the menu is built, so the switch must take its first state
    // from the audio settings.
    AudioUtil::muteBGMusic();
    AudioUtil::muteEffect();
    enterHub();
    EXPECT_FALSE(menu()->soundSwitchOn());
    EXPECT_EQ(soundFrame(), "shengyintubiaohong.png");

    tapWidget(menu()->layout(), "Button_2");
    EXPECT_TRUE(menu()->soundSwitchOn());
    EXPECT_EQ(soundFrame(), "shengyintubiaolan.png");
    EXPECT_EQ(AudioUtil::isBgm(), true);
    EXPECT_EQ(AudioUtil::isSound(), true);
    EXPECT_EQ(AudioUtil::currentTrack(), GAME_SOUND::MENU_BG);

    clearSounds();
    tapWidget(menu()->layout(), "Button_2");
    // The effect has to be played before the effects are muted; in the other order the press that
    // turns the sound off would be silent.
    EXPECT_EQ(played(GAME_SOUND::TOUCH_EFFECT), 1) << "the press is heard before the sound goes off";
    EXPECT_EQ(AudioUtil::isBgm(), false);
    EXPECT_EQ(AudioUtil::isSound(), false);
    EXPECT_EQ(soundFrame(), "shengyintubiaohong.png");
}

TEST_F(MainMenu, TheDemoChangesFireLevelEveryStepAndCyclesIn15Seconds) {
    skipTutorial();
    enterHub();
    // Nothing has been stepped since the hub was entered, so the demo must not exist yet; the
    // pointer is fetched again after the delay.
    ASSERT_EQ(menu()->demo(), nullptr) << "the demo waits 0.5 s";
    stepSeconds(IndexLayer::kDemoDelaySeconds);
    ASSERT_NE(menu()->demo(), nullptr);
    // Levels seen at each second from enter; the plane changes 3 s in, super mode lasts 10.5 s to 15.5 s.
    struct Mark {
        double at;
        int level;
    };
    // Most marks sit 0.1 s either side of a change. After the 0.5 s delay each of the four levels
    // lasts 2.5 s, with changes at 3, 5.5, 8 and 10.5 s; the super phase adds 5 s, and level 1
    // returns at 15.5 s.
    const Mark marks[] = {{2.9, 1}, {3.1, 2}, {5.6, 3}, {8.1, 4}, {10.4, 4}, {10.6, 5}, {15.4, 5}, {15.6, 1}, {18.1, 2}};
    double now = IndexLayer::kDemoDelaySeconds;
    for (const Mark& mark : marks) {
        // Steps only the difference from the previous mark, so the times in the table count from
        // entering the hub.
        stepSeconds(mark.at - now);
        now = mark.at;
        SCOPED_TRACE(mark.at);
        EXPECT_EQ(menu()->demo()->clock().level(), mark.level);
        // In the super phase the clock's level is a phase number and not a level of the plane, so
        // the two are compared only below it.
        if (mark.level < PlaneDemoClock::kSuperPhase) {
            EXPECT_EQ(menu()->demo()->plane().getLevel(), mark.level);
        }
    }
    EXPECT_GT(menu()->demo()->bullets().size(), 0u) << "the plane fires";
}

TEST(PlaneDemoClock, ChangesAtEveryStepAndSpendsTheSuperPhase) {
    // Steps of 2 s and a super phase of 5 s are 120 and 300 frames at 60 a second: changes at 120,
    // 240 and 360, super at 480, and back to level 1 at 780.
    PlaneDemoClock clock(2, 5);
    std::vector<std::pair<int, PlaneDemoClock::Change>> changes;
    // Counting from 1 makes the frame number equal to the calls of advance() so far. The 840
    // frames end before the next change, due at 900.
    for (int frame = 1; frame <= 60 * 14; ++frame) {
        const auto change = clock.advance();
        if (change != PlaneDemoClock::Change::None) changes.emplace_back(frame, change);
    }
    using C = PlaneDemoClock::Change;
    const std::vector<std::pair<int, C>> expected = {{120, C::Level}, {240, C::Level}, {360, C::Level},
                                                     {480, C::Super}, {780, C::Level}};
    EXPECT_EQ(changes, expected) << "whole steps: the cycle never drifts";
    EXPECT_EQ(clock.level(), 1);
}

TEST_F(MainMenu, TheBackKeySavesTheProfileAndEndsTheGameOnThePhoneOnly) {
    skipTutorial();
    enterHub();
    const auto profile = harness.tempDir() / dataUser::kProfileFileName;
    // Any earlier profile is removed, so that finding the file at the end proves that this key
    // press wrote it.
    std::filesystem::remove(profile);
    harness.setPlatform(engine::Platform::Linux);
    harness.pressBack();
    EXPECT_FALSE(harness.director().isEnding());
    EXPECT_FALSE(std::filesystem::exists(profile));
    // The same key in the same hub now saves and ends the game, so the platform alone makes the
    // difference.
    harness.setPlatform(engine::Platform::Android);
    harness.pressBack();
    EXPECT_TRUE(harness.director().isEnding());
    EXPECT_TRUE(std::filesystem::exists(profile)) << "saved before the end";
}

TEST_F(MainMenu, WithoutTheTutorialNothingCoversTheMenu) {
    skipTutorial();
    enterHub();
    EXPECT_EQ(overlay<TextGuideLayer>(), nullptr);
    EXPECT_EQ(overlay<GuideLayer>(), nullptr);
    EXPECT_FALSE(MyApp::gIsGuiding);
    EXPECT_FALSE(menu()->isGuiding());
}

TEST_F(MainMenu, TheTutorialSpotlightLetsOnlyTheMapButtonThrough) {
    enterHub();
    ASSERT_NE(overlay<TextGuideLayer>(), nullptr);
    harness.tap({320, 480});
    stepFrame();
    GuideLayer* spotlight = overlay<GuideLayer>();
    ASSERT_NE(spotlight, nullptr);
    EXPECT_EQ(spotlight->getTag(), FightingGuide::kTag);
    EXPECT_EQ(spotlight->getLocalZOrder(), FightingGuide::kZ);
    tapWidget(menu()->layout(), "Button_2");  // the sound switch lies outside the hole
    // The switch started on and must still be on: the spotlight swallowed the tap. The back key is
    // held off in the same way.
    EXPECT_TRUE(menu()->soundSwitchOn());
    harness.pressBack();
    EXPECT_FALSE(harness.director().isEnding());
    tapWidget(menu()->layout(), "Button_1");
    stepFrame();
    EXPECT_NE(content<MapLayer>(), nullptr);
}

TEST_F(MainMenu, TheTutorialTextLeavesWithTheMenu) {
    enterHub();
    ASSERT_EQ(countOverlays<TextGuideLayer>(), 1);
    MyApp::enterPlaneShowScene(0);
    stepFrame();  // the old menu is freed at the end of the frame
    ASSERT_NE(content<PlaneShowLayer>(), nullptr);
    // The text step is a child of the scene and not of the menu, so it does not go away with the
    // menu by itself.
    ASSERT_EQ(countOverlays<TextGuideLayer>(), 0) << "a touch on it would call the freed menu";
    harness.tap({320, 480});
    stepFrame();
    EXPECT_EQ(overlay<GuideLayer>(), nullptr) << "no spotlight for a menu that is gone";
    EXPECT_NE(content<PlaneShowLayer>(), nullptr);
}

}  // namespace
}  // namespace menus_test
