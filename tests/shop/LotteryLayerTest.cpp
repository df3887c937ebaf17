// The treasure hunt in the hub's content slot: the first visit's free draw and tutorial, a paid draw at the
// price and below it, one draw per screen, the reveal's timeline, the rebuild and the back button.
#include "ShopTestSupport.h"
#include "app/GameFiles.h"
#include "app/layers/shop/LotteryLayer.h"
#include "app/layers/guide/GuidLayer.h"
#include "engine/SpriteFrameCache.h"
#include "engine/ui/Text.h"

namespace {

using namespace shop_test;

class TreasureHunt : public HubTest {
protected:
    // Returns null when the content slot holds some other screen, so callers assert the result
    // before going on.
    LotteryLayer* enterHunt() {
        enterHub();
        MyApp::enterLotteryScene();
        return dynamic_cast<LotteryLayer*>(content());
    }
    // Looks in the slot anew on each call, because a rebuild replaces the screen. Pointers kept
    // from before a rebuild are compared, not dereferenced.
    LotteryLayer* hunt() const { return dynamic_cast<LotteryLayer*>(content()); }
    static engine::ui::Widget* drawButton(LotteryLayer* hunt) { return engine::ui::findWidget(hunt, "Button_1"); }
    // The labels of the price area.
    static std::vector<std::string> priceArea(LotteryLayer* hunt) {
        // Collects visible labels among the direct children, in child order, so the expected lists
        // depend on that order as well as on the texts.
        std::vector<std::string> out;
        for (const auto& child : engine::ui::findWidget(hunt, "Panel_13")->getChildren())
            if (auto* label = dynamic_cast<engine::Label*>(child.get()); label && child->isVisible())
                out.push_back(label->getString());
        return out;
    }
    // Puts the stored keys in the state that the free first draw leaves behind. Call it before
    // enterHunt, since the screen chooses its price text and its guide when it is built.
    static void paidFromNowOn() {
        writeStoredKey(STORED_KEY::FIRST_LOTTERY, false);
        writeStoredKey(STORED_KEY::LOTTERY_PROGRESS, 0);
    }
};

TEST_F(TreasureHunt, TheFirstVisitGuidesToAFreeDrawOfEquipmentFour) {
    const std::int64_t balance = dataUser::getDiamond();
    LotteryLayer* first = enterHunt();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(priceArea(first), (std::vector<std::string>{"探索可获得2-5星装备", "首次探索免费"}));
    ASSERT_NE(first->spotlight(), nullptr);
    // The spotlight hangs on the scene, not on the hunt, so it does not go away with the screen's
    // own children; the draw has to remove it and clear gIsGuiding.
    EXPECT_EQ(scene()->getChildByTag(LotteryLayer::kGuideTag), first->spotlight());
    EXPECT_TRUE(MyApp::gIsGuiding);
    // Button and hole have different parents, so the button's position is converted to world
    // coordinates before the two are compared.
    const engine::Vec2 button = drawButton(first)->toWorldFromAnchor({0, 0});
    const engine::Vec2 hole = first->spotlight()->getStencil()->getPosition();
    EXPECT_NEAR(hole.x, button.x, 0.5);
    EXPECT_NEAR(hole.y, button.y, 0.5);

    tapWidget(first, "Button_1");
    EXPECT_EQ(first->spotlight(), nullptr);
    EXPECT_EQ(scene()->getChildByTag(LotteryLayer::kGuideTag), nullptr);
    EXPECT_FALSE(MyApp::gIsGuiding);
    EXPECT_EQ(readStoredKey(STORED_KEY::LOTTERY_PROGRESS), 0);
    EXPECT_TRUE(first->hasDrawn());
    EXPECT_FALSE(drawButton(first)->isVisible());
    EXPECT_EQ(dataUser::getDiamond(), balance);
    EXPECT_EQ(depotItems(4).size(), 1u);
    EXPECT_EQ(dataUser::getTask()->task45, 1);

    stepSeconds(LotteryLayer::kRebuildSeconds);
    LotteryLayer* next = hunt();
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, first);
    EXPECT_FALSE(next->hasDrawn());
    EXPECT_EQ(next->spotlight(), nullptr);
    EXPECT_EQ(priceArea(next), (std::vector<std::string>{"探索可获得2-5星装备", "20000"}));
}

TEST_F(TreasureHunt, APaidDrawAtExactlyThePriceLeavesNothingAndNoSecondDrawOnTheScreen) {
    paidFromNowOn();
    // The screen opens with 39999, and 19999 is taken away afterwards, leaving exactly 20000. The
    // draw must therefore use the balance at the time of the tap, not one remembered from the
    // build.
    setBalances(50, 2 * 20000 - 1);
    LotteryLayer* screen = enterHunt();
    ASSERT_NE(screen, nullptr);
    dataUser::increaseDiamond(-19999);
    ASSERT_EQ(dataUser::getDiamond(), 20000);
    const size_t owned = dataUser::getDepotEquiment().size();

    tapWidget(screen, "Button_1");
    EXPECT_EQ(dataUser::getDiamond(), 0);
    EXPECT_EQ(barText("BitmapLabel_32"), "0") << "the bar's balance is written at once";
    EXPECT_EQ(dataUser::getDepotEquiment().size(), owned + 1);
    EXPECT_EQ(dataUser::getTask()->task45, 1);

    // However a second tap reaches the button, the screen has drawn: nothing is charged or drawn.
    dataUser::increaseDiamond(20000);
    drawButton(screen)->setVisible(true);
    drawButton(screen)->setEnabled(true);
    tapWidget(screen, "Button_1");
    EXPECT_EQ(dataUser::getDiamond(), 20000);
    EXPECT_EQ(dataUser::getDepotEquiment().size(), owned + 1);
}

TEST_F(TreasureHunt, BelowThePriceTheButtonDoesNothing) {
    paidFromNowOn();
    setBalances(50, 19999);
    LotteryLayer* screen = enterHunt();
    ASSERT_NE(screen, nullptr);
    const size_t owned = dataUser::getDepotEquiment().size();
    tapWidget(screen, "Button_1");
    EXPECT_FALSE(screen->hasDrawn());
    EXPECT_TRUE(drawButton(screen)->isVisible());
    EXPECT_EQ(dataUser::getDiamond(), 19999);
    EXPECT_EQ(dataUser::getDepotEquiment().size(), owned);
    // Waits longer than a rebuild takes, to show that the refused tap did not start the timer
    // either.
    stepSeconds(LotteryLayer::kRebuildSeconds + 1);
    EXPECT_EQ(hunt(), screen) << "no draw, no rebuild";
}

TEST_F(TreasureHunt, TheRevealOpensTheDoorsShowsThePrizeAndGoesAway) {
    paidFromNowOn();
    setBalances(50, 20000);
    LotteryLayer* screen = enterHunt();
    ASSERT_NE(screen, nullptr);
    engine::Node* panel = screen->panel();
    engine::Node* left = engine::ui::findWidget(screen, "Image_8");
    // Taken before the tap, as the reference for both the waiting door and its final place 500
    // further left.
    const double leftX = left->getPositionX();
    tapWidget(screen, "Button_1");
    engine::Node* prize = panel->getChildByName(LotteryLayer::kPrizeName);
    engine::Node* wormhole = panel->getChildByName(LotteryLayer::kWormholeName);
    ASSERT_NE(prize, nullptr);
    ASSERT_NE(wormhole, nullptr);
    EXPECT_EQ(prize->getLocalZOrder(), LotteryLayer::kPrizeZ);

    // The waits add up from the tap: 1.0, 1.4, 2.2, 3.6, 7.1 and 7.5 seconds. Changing one of them
    // shifts every later check.
    stepSeconds(1.0);
    EXPECT_NEAR(left->getPositionX(), leftX, 1) << "the doors wait a second";
    EXPECT_NE(panel->getChildByName(LotteryLayer::kCrackName), nullptr);
    stepSeconds(0.4);
    EXPECT_EQ(panel->getChildByName(LotteryLayer::kCrackName), nullptr) << "the crack is gone after 1.3 s";
    EXPECT_EQ(harness.findAllByName(LotteryLayer::kShardName, panel).size(),
              static_cast<size_t>(LotteryLayer::kShardCount));
    EXPECT_TRUE(panel->getChildByName(LotteryLayer::kShardName)->isVisible());
    EXPECT_DOUBLE_EQ(prize->getScale(), 0);
    stepSeconds(0.8);  // 2.2 s
    EXPECT_NEAR(left->getPositionX(), leftX - 500, 1);
    EXPECT_TRUE(harness.findAllByName(LotteryLayer::kShardName, panel).empty()) << "the shards are gone";
    stepSeconds(1.4);  // 3.6 s
    EXPECT_DOUBLE_EQ(prize->getScale(), 1);
    EXPECT_DOUBLE_EQ(wormhole->getScale(), 6);
    stepSeconds(3.5);  // 7.1 s
    // By now the prize has shrunk away but the old screen is still in place; the rebuild follows a
    // little later.
    EXPECT_DOUBLE_EQ(prize->getScale(), 0);
    EXPECT_EQ(hunt(), screen);
    stepSeconds(0.4);  // past 7.5 s
    EXPECT_NE(hunt(), screen);
}

TEST_F(TreasureHunt, LeavingDuringTheRevealKeepsTheDrawAndCancelsTheRebuild) {
    paidFromNowOn();
    setBalances(50, 20000);
    LotteryLayer* screen = enterHunt();
    ASSERT_NE(screen, nullptr);
    tapWidget(screen, "Button_1");
    stepSeconds(2);
    tapWidget(screen, "Button_11");
    // The main menu takes the slot, or at least the hunt is gone from view.
    auto leftTheHunt = [this] { return hunt() == nullptr || !hunt()->isVisible(); };
    EXPECT_TRUE(leftTheHunt());
    // With the two seconds before the tap on the back button, this goes beyond the moment at which
    // a rebuild still pending would have fired.
    stepSeconds(LotteryLayer::kRebuildSeconds);
    EXPECT_TRUE(leftTheHunt()) << "no new hunt comes back";
    // Price and task progress were booked at the tap, not at the end of the reveal, so leaving
    // early neither refunds nor loses anything.
    EXPECT_EQ(dataUser::getDiamond(), 0);
    EXPECT_EQ(dataUser::getTask()->task45, 1);
}

// On a screen taller than the layout the panel grows upwards and the spotlight's hole still sits on the
// draw button where it stands.
TEST(TallTreasureHunt, TheSpotlightCoversTheDrawButtonWhereItStands) {
    // Builds its own harness because the screen size has to be given at construction. Without the
    // fixture, the test must also load the resources, the app data and the guide's sprite sheet
    // itself, before the hunt is entered.
    engine::test::Harness harness({640, 1136});
    useGameResources(STARWING_SOURCE_DIR);
    MyApp::load();
    engine::SpriteFrameCache::instance().loadSheet(GAME_IMAGE::GUIDE_FILE, GAME_IMAGE::GUIDE_IMG);
    harness.runScene(engine::Scene::create());
    MyApp::enterLotteryScene();
    auto* hunt = dynamic_cast<LotteryLayer*>(harness.scene()->getChildByTag(IndexScene::kContentTag));
    ASSERT_NE(hunt, nullptr);
    EXPECT_DOUBLE_EQ(hunt->panel()->getContentSize().height, 1136);
    ASSERT_NE(hunt->spotlight(), nullptr);
    const engine::Vec2 button = engine::ui::findWidget(hunt, "Button_1")->toWorldFromAnchor({0, 0});
    const engine::Vec2 hole = hunt->spotlight()->getStencil()->getPosition();
    EXPECT_NEAR(hole.x, button.x, 0.5);
    EXPECT_NEAR(hole.y, button.y, 0.5);
    ASSERT_TRUE(harness.tapWidget(hunt, "Button_1")) << "the tap reaches the button through the hole";
    EXPECT_TRUE(hunt->hasDrawn());
    // The flag is global and outlives this harness, so it is left false for the tests that follow
    // in the same process.
    MyApp::gIsGuiding = false;
}

}  // namespace
