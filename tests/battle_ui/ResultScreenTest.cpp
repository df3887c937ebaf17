// The win and lose screens in the hub: what the win screen shows of its booking, the stars' timeline, the
// drop cards, the redraw of the top bar, the buttons and the back key; the lose screen books nothing.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "BattleUiFixture.h"
#include "app/layers/common/GoodsIcon.h"
#include "app/layers/battle/ResultLayer.h"
#include "app/layers/common/Toast.h"
#include "engine/FileUtils.h"
#include "engine/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/BitmapText.h"

namespace {

using battle_ui_test::BattleUiTest;
using battle_ui_test::ByName;

// Reads a file whole, in binary mode so that two snapshots compare byte for byte. A file that
// cannot be opened gives an empty string, not an error.
std::string fileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ResultScreens : public BattleUiTest {
protected:
    ResultScreens() {
        standOnToday();
    }
    // Null when the hub holds some other layer, so a test asserts on the result before using it.
    WinLayer* win() const { return dynamic_cast<WinLayer*>(content()); }
    std::string barText(const char* name) const {
        auto* bar = scene()->getChildByTag(TopLayer::kTag);
        auto* label = bar ? engine::ui::findWidget<engine::ui::BitmapText>(bar, name) : nullptr;
        return label ? label->getString() : "<none>";
    }
    // A screen on a bare scene, for what needs no hub.
    template <class Screen>
    Screen* show(engine::NodePtr screen) {
        // The scene keeps the node alive once this function returns; the caller gets a plain
        // pointer, null if the node is not of the type asked for.
        runBareScene()->addChild(screen);
        return dynamic_cast<Screen*>(screen.get());
    }
};

// A win whose profile cannot be written books nothing, shows no stars or drops, and says so.
TEST_F(ResultScreens, AWinThatCannotBeSavedShowsNothingWonAndAToast) {
    dataUser::insertLevel(1, {});
    setBalances(50, 1000);
    const size_t depot = dataUser::getDepotResource().size() + dataUser::getDepotMaterial().size();
    // Only the profile path is refused, at whichever stage it is asked about; other files are
    // still written. The level, balances and depot count are settled before this, so they are the
    // state the failed booking must leave behind.
    engine::FileUtils::instance().setWriteGate(
        [](const std::string& path, engine::FileUtils::WriteStage) { return path != dataUser::profilePath(); });
    enterHub(BattleResult{90, 37, 1});
    // The booking was attempted while the hub was being built, so the gate can open again before
    // the checks.
    engine::FileUtils::instance().setWriteGate({});
    WinLayer* screen = win();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->booking().saved);
    bool toast = false;
    for (const auto& child : scene()->getChildren()) toast = toast || child->getName() == Toast::kNodeName;
    EXPECT_TRUE(toast);
    // StarsShown expects three won stars to be visible before this much time has passed, so a star
    // that was merely late would be caught here.
    stepSeconds(3);
    for (int i = 0; i < WinLayer::kSlots; ++i) EXPECT_FALSE(screen->slot(i)->isVisible()) << i;
    for (int i = 0; i < WinLayer::kStars; ++i) EXPECT_FALSE(screen->star(i)->isVisible()) << i;
    // Reloads from disk, so the checks below speak for what was stored and not just for what
    // memory held.
    restart();
    EXPECT_EQ(dataUser::getDiamond(), 1000);
    EXPECT_EQ(dataUser::getEnergy(), 50);
    EXPECT_EQ(dataUser::getLevel(1)->star, 0);
    EXPECT_FALSE(dataUser::getLevel(1)->total);
    EXPECT_EQ(dataUser::getDepotResource().size() + dataUser::getDepotMaterial().size(), depot);
}

TEST_F(ResultScreens, TheHubShowsTheWinScreenWhichBooksTheBattle) {
    dataUser::insertLevel(1, {});
    setBalances(50, 1000);
    // The tasks come with the menus; here a win on a normal level makes one daily task claimable.
    TopLayer::setEntries({[] { return dataUser::getTask()->task51.num; }, {}, {}});
    const size_t depot = dataUser::getDepotResource().size() + dataUser::getDepotMaterial().size();
    enterHub(BattleResult{90, 37, 1});
    WinLayer* screen = win();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(log.errors(), 0) << "every widget and picture of the screen exists";

    // A reference into the screen's own booking, read again on the last line after restart(), so
    // the screen must stay alive until then.
    const auto& drops = screen->booking().drops;
    // Level 1: goods 4 and 17 are sure; 16 comes only when fewer than two of the two 0.5 rolls of 17 won.
    ASSERT_GE(drops.size(), 3u);
    ASSERT_LE(drops.size(), 4u);
    EXPECT_EQ(drops[0], 4);
    EXPECT_EQ(std::count(drops.begin(), drops.end(), 17) + std::count(drops.begin(), drops.end(), 16), 3);
    for (int i = 0; i < WinLayer::kSlots; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(screen->slot(i), nullptr);
        // Slots fill from the front: with three drops, slots 0 to 2 are visible and hold a goods
        // frame, and later ones are hidden and empty. Comparing with used checks both directions.
        const bool used = static_cast<size_t>(i) < drops.size();
        EXPECT_EQ(screen->slot(i)->isVisible(), used);
        EXPECT_EQ(screen->slot(i)->getChildByName(GoodsIcon::kFrameName) != nullptr, used);
    }
    EXPECT_EQ(engine::ui::findWidget<engine::ui::Text>(screen, "Label_10")->getString(), "37");
    EXPECT_EQ(engine::ui::findWidget<engine::ui::BitmapText>(screen, "BitmapLabel_35")->getString(), "改 造");
    EXPECT_EQ(engine::ui::findWidget<engine::ui::Text>(screen, "Label_47")->getString(), "战斗获取的物品可以用来强化或进阶装备哦~");
    EXPECT_EQ(AudioUtil::currentTrack(), GAME_SOUND::MENU_BG);

    // The bar was drawn before the booking; it shows the new balances and the claimable task half a second
    // later.
    auto* bar = scene()->getChildByTag(TopLayer::kTag);
    // Looked up in two steps so that only an Image_25 inside Button_3 can match.
    engine::ui::Widget* badge = engine::ui::findWidget(engine::ui::findWidget(bar, "Button_3"), "Image_25");
    ASSERT_NE(badge, nullptr);
    EXPECT_FALSE(badge->isVisible());
    EXPECT_EQ(barText("BitmapLabel_32"), "1000");
    // Stops one thirtieth of a second short of the refresh, to prove that the old balance is still
    // standing; the three frames after it carry the clock past the refresh.
    stepSeconds(ResultScreen::kTopBarRefreshSeconds - 1.0 / 30);
    EXPECT_EQ(barText("BitmapLabel_32"), "1000");
    stepFrames(3);
    // 1000 star-diamonds plus the 37 picked up in the battle; the energy below falls from 50 to
    // 45.
    EXPECT_EQ(barText("BitmapLabel_32"), "1037");
    EXPECT_EQ(barText("BitmapLabel_37"), "45/100");
    EXPECT_TRUE(badge->isVisible());

    // Everything is on disk once the screen is built.
    restart();
    EXPECT_EQ(dataUser::getDiamond(), 1037);
    EXPECT_EQ(dataUser::getEnergy(), 45);
    EXPECT_EQ(*dataUser::getLevel(1), (LevelRecord{3, 1, 1, true}));
    EXPECT_TRUE(dataUser::getIsFirstPass());
    EXPECT_EQ(dataUser::getTask()->task51.num, 1);
    EXPECT_EQ(dataUser::getDepotResource().size() + dataUser::getDepotMaterial().size(), depot + drops.size());
}

// One row of the star test: the hp left after the battle and the number of stars it must earn.
// GoogleTest prints the row through operator<<, so a failure shows its name.
struct StarTimeline {
    friend std::ostream& operator<<(std::ostream& os, const StarTimeline& c) { return os << c.name; }
    const char* name;
    double hp;
    int stars;
};

const StarTimeline kTimelines[] = {{"OneStar", 20, 1}, {"TwoStars", 50, 2}, {"ThreeStars", 95, 3}};

// The fixture already derives from testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class StarsShown : public ResultScreens, public ::testing::WithParamInterface<StarTimeline> {};

TEST_P(StarsShown, OneEveryThreeTenthsFromTwoSeconds) {
    dataUser::insertLevel(2, {});
    WinLayer* screen = show<WinLayer>(ResultLayer::newWinLayer({GetParam().hp, 3, 2}));
    ASSERT_NE(screen, nullptr);
    const auto shown = [screen] {
        int n = 0;
        for (int i = 0; i < WinLayer::kStars; ++i) n += screen->star(i)->isVisible();
        return n;
    };
    // Every star waits hidden at double size, and a won one shrinks to its normal size as it
    // appears.
    for (int i = 0; i < WinLayer::kStars; ++i) {
        EXPECT_FALSE(screen->star(i)->isVisible());
        EXPECT_DOUBLE_EQ(screen->star(i)->getScale(), 2.0);
    }
    stepSeconds(2.0 - 1.0 / 30);
    EXPECT_EQ(shown(), 0);
    for (int star = 1; star <= WinLayer::kStars; ++star) {
        SCOPED_TRACE(star);
        stepSeconds(0.3);  // 1/30 s into this star's shrink
        // The count rises by one per step until the stars won are used up: for TwoStars it reads
        // 1, 2, 2.
        EXPECT_EQ(shown(), std::min(star, GetParam().stars));
    }
    // Leaves time for the last star to finish shrinking and for its particles to be added.
    stepSeconds(0.5);
    for (int i = 0; i < WinLayer::kStars; ++i) {
        SCOPED_TRACE(i);
        const bool won = i < GetParam().stars;
        EXPECT_EQ(screen->star(i)->isVisible(), won);
        // A star that was not won never starts its action, so it keeps the starting scale of 2.0
        // as well as staying hidden.
        EXPECT_DOUBLE_EQ(screen->star(i)->getScale(), won ? 1.0 : 2.0);
        bool sparkles = false;
        for (const auto& child : screen->star(i)->getChildren())
            sparkles |= dynamic_cast<engine::ParticleSystem*>(child.get()) != nullptr;
        EXPECT_EQ(sparkles, won) << "a won star sparkles once it has landed";
    }
}

INSTANTIATE_TEST_SUITE_P(Stars, StarsShown, ::testing::ValuesIn(kTimelines), ByName{});

struct CardCase {
    friend std::ostream& operator<<(std::ostream& os, const CardCase& c) { return os << c.name; }
    const char* name;
    int propID;
    GoodsIcon::ItemCard card;
    const char* type;
    const char* level;
    int isAttack;
};

// Goods 15 and 16 are neighbours with different type texts, so together they pin the border
// between the two kinds. Plain goods have an empty level text; equipment starts at Lv1 with a
// maximum that depends on the piece.
const CardCase kCards[] = {
    {"MaterialFifteen", 15, GoodsIcon::ItemCard::Goods, GAME_TEXT::CAILIAO, "", 1},
    {"ResourceSixteen", 16, GoodsIcon::ItemCard::Goods, GAME_TEXT::ZIYUAN, "", 1},
    {"ArmorThirtySix", 66, GoodsIcon::ItemCard::Equipment, GAME_TEXT::HUJIA, "Lv1/100", 0},
    {"WeaponTen", 40, GoodsIcon::ItemCard::Equipment, GAME_TEXT::FASHEQI, "Lv1/20", 1},
};

class DropCard : public ResultScreens, public ::testing::WithParamInterface<CardCase> {};

TEST_P(DropCard, ShowsTheGoodsAsGranted) {
    const CardCase& c = GetParam();
    EXPECT_EQ(GoodsIcon::cardOf(c.propID), c.card);
    const ItemInfo info = ResultLayer::dropInfo(c.propID);
    EXPECT_EQ(info.type, c.type);
    EXPECT_EQ(info.level, c.level);
    EXPECT_EQ(info.isAttack, c.isAttack);
    if (c.card == GoodsIcon::ItemCard::Equipment) {
        const auto row = dataProp::getPlayerEquip(GoodsIcon::equipmentIdOf(c.propID));
        ASSERT_TRUE(row);
        // The cast drops any fraction: an initial value of 12.9 would be shown as "12/s" on a
        // weapon and as "12" on armor.
        const std::string stat = std::to_string(static_cast<int>(row->initAttack));
        EXPECT_EQ(info.attack, c.isAttack ? stat + "/s" : stat);
    } else {
        EXPECT_EQ(info.describe, dataProp::getProp(c.propID)->describe);
    }
}

INSTANTIATE_TEST_SUITE_P(Goods, DropCard, ::testing::ValuesIn(kCards), ByName{});

TEST_F(ResultScreens, ATouchedDropOpensItsCardOnTheScreen) {
    dataUser::insertLevel(8, {});
    WinLayer* screen = show<WinLayer>(ResultLayer::newWinLayer({60, 1, 8}));
    ASSERT_FALSE(screen->booking().drops.empty());
    // Empties the record of sounds played so far, so the comparison at the end sees only the sound
    // of the tap.
    effects();
    tap(screen, "Image_16_0");
    int cards = 0;
    // The opened card is recognised by its z order among the screen's direct children; a count of
    // exactly one also rules out a second card stacked on the first.
    for (const auto& child : screen->getChildren()) cards += child->getLocalZOrder() == GoodsIcon::kCardZ;
    EXPECT_EQ(cards, 1);
    EXPECT_EQ(effects(), std::vector<std::string>{GAME_SOUND::TOUCH_EFFECT});
}

TEST_F(ResultScreens, ADefeatChangesNothing) {
    dataUser::insertLevel(3, {});
    setBalances(40, 5000);
    AudioUtil::init();  // the switches are stored on the first sound, which is no booking
    // Pending keys must reach the file before the snapshot, or their later write would look like a
    // change made by the defeat.
    engine::KeyValueStore::instance().flush();
    const std::string profile = fileBytes(harness.tempDir() / dataUser::kProfileFileName);
    const std::string store = fileBytes(engine::KeyValueStore::instance().filePath());
    // The result carries 25 picked-up star-diamonds and no level; the balance must still read 5000
    // afterwards.
    auto* screen = show<LoseLayer>(ResultLayer::newLoseLayer({0, 25, std::nullopt}));
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->root(), nullptr);
    // Gives anything the screen might have scheduled for later a chance to run before the files
    // are compared.
    stepSeconds(1);
    EXPECT_EQ(fileBytes(harness.tempDir() / dataUser::kProfileFileName), profile);
    EXPECT_EQ(fileBytes(engine::KeyValueStore::instance().filePath()), store);
    EXPECT_EQ(dataUser::getDiamond(), 5000);
    EXPECT_EQ(dataUser::getEnergy(), 40);
    EXPECT_EQ(AudioUtil::currentTrack(), GAME_SOUND::MENU_BG);
    EXPECT_EQ(log.errors(), 0);
}

struct Screen {
    friend std::ostream& operator<<(std::ostream& os, const Screen& c) { return os << c.name; }
    const char* name;
    BattleResult result;
};

const Screen kScreens[] = {{"Win", {70, 4, 5}}, {"Lose", {0, 0, std::nullopt}}};

class ResultNavigation : public ResultScreens, public ::testing::WithParamInterface<Screen> {};

TEST_P(ResultNavigation, ButtonsClickAndTheBackKeyGoesHome) {
    dataUser::insertLevel(5, {});
    // Each button leaves the result screen for its own screen, with the touch sound.
    for (const char* button : {"Button_2", "Button_1"}) {
        // The hub is entered afresh for each button, because a tap can replace the result screen.
        enterHub(GetParam().result);
        engine::Node* screen = content();
        ASSERT_NE(dynamic_cast<ResultScreen*>(screen), nullptr);
        effects();
        tap(screen, button);
        EXPECT_EQ(effects().size(), 1u) << button << " plays the touch sound";
        // The string_view makes this a comparison of text, where two const char pointers would
        // compare addresses.
        if (std::string_view(button) == "Button_1") {
            // The old screen may be gone by now, so its pointer is only compared and never
            // followed.
            EXPECT_NE(content(), screen) << "the hangar takes the result's place";
        }
    }

    enterHub(GetParam().result);
    // The platform that must ignore the key comes first: on Android the press starts a scene
    // change, after which the negative check could no longer be made.
    harness.setPlatform(engine::Platform::Linux);
    harness.pressBack();
    EXPECT_FALSE(harness.director().isChangingScene()) << "only the phone has a back key";
    harness.setPlatform(engine::Platform::Android);
    harness.pressBack();
    ASSERT_TRUE(harness.director().isChangingScene());
    // The change takes several frames, so this waits until it has ended, a hub exists and its
    // content is built. The order matters: hub() is tested for null before isBuilt() is called on
    // it.
    ASSERT_TRUE(stepUntil([this] { return !harness.director().isChangingScene() && hub() && hub()->isBuilt(); }));
    EXPECT_EQ(IndexScene::contentFor(hub()->arg()), HubContent::MainMenu);
}

INSTANTIATE_TEST_SUITE_P(Screens, ResultNavigation, ::testing::ValuesIn(kScreens), ByName{});

}  // namespace
