// The plane showcase: the opening page, buying a plane through its button, the firing demo that starts
// again at fire level 1 on every page turn, leaving over an empty page or by the back key, and the sound
// switch.
#include <gtest/gtest.h>

#include "../hangar/HangarFixture.h"
#include "app/MyApp.h"
#include "app/layers/menus/PlaneShowLayer.h"
#include "app/layers/common/Toast.h"
#include "app/scenes/IndexScene.h"
#include "app/tables/dataPlayer.h"
#include "app/tables/dataProp.h"
#include "engine/Label.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/BitmapText.h"

namespace showcase_test {
namespace {

// Adds to the hangar fixture the steps the tests below share: opening the showcase in the content
// slot, turning its pages, and reading its widgets by name.
class Showcase : public hangar_test::HangarTest {
protected:
    // The main menu the showcase returns to would open the first-run tutorial over everything.
    Showcase() { writeStoredKey(STORED_KEY::FIGHTING_GUIDE, 0); }
    // The local handle ends with this call, so the returned pointer is good while the app keeps
    // the layer. Two frames run before a test reads or taps anything.
    PlaneShowLayer* openShowcase(int page) {
        auto layer = PlaneShowLayer::create(page);
        PlaneShowLayer* raw = layer.get();
        MyApp::toLayer(layer);
        harness.stepFrames(2);
        return raw;
    }
    // Turns with the arrow buttons and waits for the pages to come to rest.
    void turn(PlaneShowLayer* show, const char* arrow) {
        tap(show->layoutRoot(), arrow);
        // Two frames more than a full turn, so the new page is at rest and already current when
        // the caller reads currentPageTag().
        harness.stepFrames(engine::ui::PageView::kTurnFrames + 2);
    }
    std::string text(PlaneShowLayer* show, const char* name) const {
        engine::Node* w = widget(show->layoutRoot(), name);
        if (auto* t = dynamic_cast<engine::ui::Text*>(w)) return t->getString();
        if (auto* b = dynamic_cast<engine::ui::BitmapText*>(w)) return b->getString();
        return "<none>";
    }
    // A missing widget counts as hidden, so a name that no longer exists fails the tests that
    // expect true.
    bool visible(PlaneShowLayer* show, const char* name) const {
        engine::Node* w = widget(show->layoutRoot(), name);
        return w && w->isVisible();
    }
    // Gives the first label directly inside the toast's box. No toast and a toast without a label
    // both read as "".
    std::string toastText() const {
        engine::Node* box = scene->getChildByName(Toast::kNodeName);
        if (!box) return "";
        for (const auto& child : box->getChildren())
            if (auto* label = dynamic_cast<engine::Label*>(child.get())) return label->getString();
        return "";
    }
    // Compares addresses without touching the layer, so a test may still ask about a showcase that
    // has already been replaced.
    bool inContentSlot(const engine::Node* layer) const {
        return scene->getChildByTag(MyApp::kContentTag) == layer;
    }
};

TEST_F(Showcase, OpensOnTheFirstOrTheThirdPlaneWithItsFiguresAndPrice) {
    struct Case {
        int argument;
        int pageTag;
        std::string name, level, stat, price;
        bool priceMark;
        double priceX;
        int stars;
    };
    // Argument 0 opens page tag 2, and both 1 and -5 open tag 4. The first name comes from the
    // item table, the other figures are written out.
    const Case cases[] = {
        {0, 2, dataProp::getPlayerEquip(1)->name, "Lv.1/20", "240/s", "关卡掉落", false, 93, 1},
        {1, 4, "烈焰战神", "Lv.40/60", "1066/s", "100000", true, 122, 3},
        {-5, 4, "烈焰战神", "Lv.40/60", "1066/s", "100000", true, 122, 3},
    };
    // Each round puts a new showcase into the same content slot, over the one from the round
    // before.
    for (const Case& c : cases) {
        SCOPED_TRACE("argument " + std::to_string(c.argument));
        PlaneShowLayer* show = openShowcase(c.argument);
        EXPECT_EQ(show->currentPageTag(), c.pageTag);
        // Page indexes count from 0 and tags from 1: tag 4 is index 3.
        EXPECT_EQ(show->pageView()->getCurrentPageIndex(), static_cast<size_t>(c.pageTag - 1));
        EXPECT_EQ(text(show, "Label_106"), c.name);
        EXPECT_EQ(text(show, "Label_107"), c.level);
        EXPECT_EQ(text(show, "Label_27_0_2_3_0"), c.stat);
        EXPECT_EQ(text(show, "BitmapLabel_118"), c.price);
        EXPECT_DOUBLE_EQ(widget(show->layoutRoot(), "BitmapLabel_118")->getPosition().x, c.priceX);
        EXPECT_EQ(visible(show, "Image_119"), c.priceMark);
        const char* stars[] = {"Image_108", "Image_108_0", "Image_108_0_1", "Image_108_0_1_2", "Image_108_0_1_2_3"};
        // The stars fill from the left of this list: with 3 stars, entries 0 to 2 are visible and
        // 3 and 4 are hidden.
        for (int s = 0; s < 5; ++s) EXPECT_EQ(visible(show, stars[s]), s < c.stars) << stars[s];
        EXPECT_FALSE(visible(show, "Label_18_1_0"));
        EXPECT_FALSE(visible(show, "Button_5"));
        // Only the shown plane's title is up.
        engine::Node* titles = widget(show->layoutRoot(), "Image_35");
        // Titles are numbered one below their page tags, so tags 2 to 4 stand for zhangji1 to
        // zhangji3. The pages at both ends, tags 1 and 5, are empty and are not looked up.
        for (int tag = 2; tag <= 4; ++tag) {
            harness.stepSeconds(0.01);
            const std::string name = "zhangji" + std::to_string(tag - 1);
            ASSERT_NE(titles->getChildByName(name), nullptr) << name;
            EXPECT_EQ(titles->getChildByName(name)->isVisible(), tag == c.pageTag) << name;
        }
    }
}

TEST_F(Showcase, PlaneWithASkillShowsItAndAPlaneWithoutHidesItsCaption) {
    // Starts on tag 4. Button_3 goes down one tag at a time, so the two turns reach tag 3 (plane
    // 4) and then tag 2 (plane 1).
    PlaneShowLayer* show = openShowcase(1);
    turn(show, "Button_3");
    ASSERT_EQ(show->currentPageTag(), 3);
    const auto skill = dataPlayer::getSkill(dataProp::getPlayerEquip(4)->skillId);
    // Stops the test here if plane 4 has no skill row, because the lines below read through the
    // result.
    ASSERT_TRUE(skill);
    EXPECT_EQ(text(show, "Label_27_1_0"), skill->skillName);
    EXPECT_EQ(text(show, "Label_27_0_0"), "Lv." + std::to_string(skill->skillLevel));
    EXPECT_DOUBLE_EQ(widget(show->layoutRoot(), "Label_27_0_0")->getPosition().x, 350);
    EXPECT_EQ(text(show, "Label_27_2_0"), skill->description);
    EXPECT_TRUE(visible(show, "Label_18_2"));

    turn(show, "Button_3");
    ASSERT_EQ(show->currentPageTag(), 2);
    // Skill id 0 is what makes plane 1 the case without a skill. If the table gave it one, the
    // test would stop here and not at a confusing label.
    ASSERT_EQ(dataProp::getPlayerEquip(1)->skillId, 0);
    EXPECT_EQ(text(show, "Label_27_1_0"), "无");
    // Coming from a page with a skill, the old level and description must be overwritten; the
    // cleared labels hold one blank, not an empty string.
    EXPECT_EQ(text(show, "Label_27_0_0"), " ");
    EXPECT_EQ(text(show, "Label_27_2_0"), " ");
    EXPECT_FALSE(visible(show, "Label_18_2"));
    EXPECT_FALSE(visible(show, "Label_18_1_0"));
}

TEST_F(Showcase, BuyingPlaneFourAtTheExactBalanceAndOneShort) {
    struct Case {
        std::int64_t balance;
        bool bought;
    };
    // The price is 40000, so the two balances sit on either side of the limit: the exact sum buys
    // and ends at 0, one less leaves everything as it was.
    for (const Case c : {Case{40000, true}, Case{39999, false}}) {
        SCOPED_TRACE("balance " + std::to_string(c.balance));
        // The first round leaves a plane in the depot and a counted refresh, so depot, balance and
        // counter are all set again before the second.
        emptyDepot();
        setDiamond(c.balance);
        refreshes = 0;
        PlaneShowLayer* show = openShowcase(0);
        // Argument 0 opens tag 2; Button_4 goes up one to tag 3, where plane 4 is sold.
        turn(show, "Button_4");
        ASSERT_EQ(show->currentPageTag(), 3);
        EXPECT_EQ(text(show, "Label_107"), "Lv.20/40");
        EXPECT_EQ(text(show, "Label_27_0_2_3_0"), "404/s");
        EXPECT_EQ(text(show, "BitmapLabel_118"), "40000");

        tap(show->layoutRoot(), "Button_1");
        harness.stepFrames(2);
        const auto depot = dataUser::getDepotEquiment();
        if (c.bought) {
            EXPECT_EQ(dataUser::getDiamond(), 0);
            ASSERT_EQ(depot.size(), 1u);
            EXPECT_EQ(depot[0]->id, 4);
            EXPECT_EQ(depot[0]->level, 20);
            // The stored attack keeps its fraction, while the page above shows 404/s.
            EXPECT_NEAR(depot[0]->attack, 404.01, 1e-9);
            EXPECT_EQ(depot[0]->experience, 0);
            EXPECT_EQ(toastText(), PlaneShowLayer::kBoughtToast);
            EXPECT_EQ(refreshes, 1);
            // It is on disk, not only in memory.
            restart();
            // Read again after the restart, since the depot list taken above would show the old
            // state. The showcase stays usable, and the checks after this branch go on with it.
            ASSERT_EQ(dataUser::getDepotEquiment().size(), 1u);
            EXPECT_EQ(dataUser::getDiamond(), 0);
        } else {
            EXPECT_EQ(dataUser::getDiamond(), c.balance);
            EXPECT_TRUE(depot.empty());
            EXPECT_EQ(toastText(), "");
            EXPECT_EQ(refreshes, 0);
        }
        // The page does not change after a purchase, and a second press with what is left buys nothing.
        EXPECT_EQ(text(show, "BitmapLabel_118"), "40000");
        // The balance is now 0 or 39999, both below the price, so the press that follows must
        // leave the depot at its size.
        harness.stepSeconds(3);
        tap(show->layoutRoot(), "Button_1");
        harness.stepFrames(2);
        EXPECT_EQ(dataUser::getDepotEquiment().size(), c.bought ? 1u : 0u);
    }
}

// Two presses at 100000 each take 250000 down to 50000. Owning the plane already does not block
// the second purchase, and two frames between the presses are enough.
TEST_F(Showcase, EveryPressWithEnoughStarDiamondsBuysAnotherCopy) {
    setDiamond(250000);
    PlaneShowLayer* show = openShowcase(1);
    tap(show->layoutRoot(), "Button_1");
    harness.stepFrames(2);
    tap(show->layoutRoot(), "Button_1");
    harness.stepFrames(2);
    EXPECT_EQ(dataUser::getDiamond(), 50000);
    const auto depot = dataUser::getDepotEquiment();
    ASSERT_EQ(depot.size(), 2u);
    for (const auto& plane : depot) {
        EXPECT_EQ(plane->id, 7);
        EXPECT_EQ(plane->level, 40);
    }
    // Two copies with the same id and level can be told apart by their uuid alone.
    EXPECT_NE(depot[0]->uuid, depot[1]->uuid);
}

TEST_F(Showcase, PageTurnRestartsTheNewPlaneAtFireLevelOneAndFreezesTheOld) {
    PlaneShowLayer* show = openShowcase(1);
    // 0.5 s before the demo starts, then four 2 s steps: the super-mode phase.
    harness.stepSeconds(0.5 + 4 * PlaneShowLayer::kDemoStepSeconds + 1);
    // demoOf takes a page tag, not a plane id. The pointer is kept across both turns, as the same
    // demo must freeze and later restart.
    const PlaneDemo* old = show->demoOf(4);
    ASSERT_NE(old, nullptr);
    EXPECT_EQ(old->clock().level(), PlaneDemoClock::kSuperPhase);
    EXPECT_TRUE(old->plane().model().isSuperMode());
    EXPECT_GT(old->bullets().size(), 0u) << "the shown plane fires";
    // Its bullets fly under the plane on its own page.
    engine::Node* page = show->pageView()->getPage(3);
    ASSERT_NE(page->getChildByTag(PlaneShowLayer::kBulletTag), nullptr);
    // A negative order draws the bullets beneath the page's own content, and so beneath the plane.
    EXPECT_EQ(page->getChildByTag(PlaneShowLayer::kBulletTag)->getLocalZOrder(), -1);
    EXPECT_EQ(page->getChildByTag(PlaneShowLayer::kPreviewTag), &old->plane());

    turn(show, "Button_3");
    ASSERT_EQ(show->currentPageTag(), 3);
    const PlaneDemo* shown = show->demoOf(3);
    EXPECT_EQ(shown->clock().level(), 1);
    EXPECT_EQ(shown->plane().getLevel(), 1);
    // Taken once the turn has ended, so whatever the old plane fired before it stopped is already
    // counted.
    const size_t oldBullets = old->bullets().size();
    const int oldPlaneLevel = old->plane().getLevel();

    // One step and a small margin: enough for level 1 to become 2, too short for a third level.
    harness.stepSeconds(PlaneShowLayer::kDemoStepSeconds + 0.1);
    EXPECT_EQ(shown->plane().getLevel(), 2) << "the shown plane moves on every 2 s";
    EXPECT_EQ(old->clock().level(), PlaneDemoClock::kSuperPhase) << "the plane turned away stands still";
    EXPECT_EQ(old->plane().getLevel(), oldPlaneLevel);
    EXPECT_EQ(old->bullets().size(), oldBullets);
    // The turn went from tag 4 to tag 3, so tag 2 has not been on show in this test.
    EXPECT_EQ(show->demoOf(2)->bullets().size(), 0u) << "a page never shown never fires";

    // Back on the third plane: level 1 again, wherever it stood.
    turn(show, "Button_4");
    ASSERT_EQ(show->currentPageTag(), 4);
    EXPECT_EQ(old->clock().level(), 1);
    EXPECT_EQ(old->plane().getLevel(), 1);
}

TEST_F(Showcase, TurningOntoAnEmptyPageLeavesForTheMainMenu) {
    struct Case {
        int argument;
        const char* arrow;
        int emptyPage;
    };
    // Each case starts on the plane next to an end: from tag 2 Button_3 leads down to page 1, from
    // tag 4 Button_4 leads up to page 5.
    for (const Case c : {Case{0, "Button_3", 1}, Case{1, "Button_4", 5}}) {
        SCOPED_TRACE(c.arrow);
        PlaneShowLayer* show = openShowcase(c.argument);
        // The button does nothing on its way to the empty page.
        tap(show->layoutRoot(), c.arrow);
        // Steps by hand instead of calling turn(), to see that the showcase still holds the slot
        // in mid-turn and gives it up after the page has come to rest.
        harness.stepFrames(2);
        ASSERT_TRUE(inContentSlot(show));
        harness.stepFrames(engine::ui::PageView::kTurnFrames + 2);
        EXPECT_FALSE(inContentSlot(show)) << "the main menu took the showcase's place";
        EXPECT_EQ(scene->getChildByTag(MyApp::kContentTag)->getName(), "IndexLayer");
    }
}

TEST_F(Showcase, PlaneOnesButtonOpensTheWorldMap) {
    PlaneShowLayer* show = openShowcase(0);
    // Far more than any price on show, so the depot can't stay empty for lack of money.
    setDiamond(1000000);
    tap(show->layoutRoot(), "Button_1");
    harness.stepFrames(2);
    EXPECT_FALSE(inContentSlot(show));
    EXPECT_EQ(scene->getChildByTag(MyApp::kContentTag)->getName(), "MapLayer");
    EXPECT_TRUE(dataUser::getDepotEquiment().empty()) << "plane 1 is never sold";
}

TEST_F(Showcase, BackKeyOpensAFreshHubEvenWhileGuiding) {
    // The guiding flag must not swallow the back key, so both of its values have to lead to the
    // hub.
    for (bool guiding : {false, true}) {
        SCOPED_TRACE(guiding ? "guiding" : "not guiding");
        openShowcase(1);
        MyApp::gIsGuiding = guiding;
        harness.pressBack();
        // The hub comes in through a scene fade; the extra 0.2 s makes sure the harness already
        // reports the new scene.
        harness.stepSeconds(MyApp::kSceneFadeSeconds + 0.2);
        EXPECT_NE(dynamic_cast<IndexScene*>(harness.scene()), nullptr);
        // The flag is global and would reach the next round and later tests. EXPECT does not leave
        // the function, so this line runs even after a failed check.
        MyApp::gIsGuiding = false;
        // The back key replaced the running scene, so the next round needs a new one, held in the
        // fixture's own member that the helpers search.
        scene = engine::Scene::create();
        harness.runScene(scene);
    }
}

TEST_F(Showcase, SoundSwitchTurnsMusicAndEffectsOffAndOnAgain) {
    PlaneShowLayer* show = openShowcase(0);
    // Looks the icon up anew at every call, so each check sees the picture of that moment.
    auto frameOf = [&] {
        auto* icon = dynamic_cast<engine::ui::ImageView*>(widget(show->layoutRoot(), "Image_15"));
        return icon ? icon->getTextureName() : std::string("<none>");
    };
    EXPECT_EQ(AudioUtil::currentTrack(), "") << "the showcase asks for no music by itself";
    EXPECT_EQ(frameOf(), "shengyintubiaolan.png");
    tap(show->layoutRoot(), "Button_2");
    // Read straight after the tap with no frame stepped between: one press switches music and
    // effects together.
    EXPECT_EQ(AudioUtil::isBgm(), false);
    EXPECT_EQ(AudioUtil::isSound(), false);
    EXPECT_EQ(frameOf(), "shengyintubiaohong.png");
    tap(show->layoutRoot(), "Button_2");
    EXPECT_EQ(AudioUtil::isBgm(), true);
    EXPECT_EQ(AudioUtil::isSound(), true);
    EXPECT_EQ(frameOf(), "shengyintubiaolan.png");
    // Nothing played when the showcase opened, yet switching the sound back on starts the menu
    // track.
    EXPECT_EQ(AudioUtil::currentTrack(), GAME_SOUND::MENU_BG);
}

TEST_F(Showcase, LeavingReleasesTheTitleSheet) {
    openShowcase(0);
    auto& frames = engine::SpriteFrameCache::instance();
    // Proves the sheet was loaded while the showcase stood; without this, the null at the end
    // could also mean it never was.
    EXPECT_NE(frames.getSpriteFrameByName("xxxxzhanji1.png"), nullptr);
    // An empty layer takes the content slot and so drives the showcase out. The frame cache is
    // shared, so the title frames would stay in it unless leaving removes them.
    MyApp::toLayer(engine::Layer::create());
    harness.stepFrames(2);
    EXPECT_EQ(frames.getSpriteFrameByName("xxxxzhanji1.png"), nullptr);
}

}  // namespace
}  // namespace showcase_test
