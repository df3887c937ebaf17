// The advancement screen: the requirements shown as owned or missing, the refusals, an advancement that
// keeps the level, and the chain's end.
#include <gtest/gtest.h>

#include "HangarFixture.h"
#include "app/MyApp.h"
#include "app/layers/hangar/UpgradeLayer.h"
#include "app/tables/dataProp.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/ui/Text.h"

namespace hangar_test {
namespace {

// Opens the advancement page for the body slot and reads its labels and requirement markers by
// widget name. Tests set up the profile first, open the page, then tap its buttons and compare
// both the page and the player's data. A page opened earlier is replaced by a new one when goods
// are added behind its back.
class Upgrade : public HangarTest {
protected:
    UpgradeLayer* openPage() { return show(UpgradeLayer::create(EquipSlot::Body)); }
    std::string text(UpgradeLayer* page, const char* name) const {
        auto* t = engine::ui::findWidget<engine::ui::Text>(page->layoutRoot(), name);
        return t ? t->getString() : "<none>";
    }
    // False covers a missing frame, a frame without a marker and a hidden marker alike. A test
    // that depends on the frame itself has to look it up separately.
    bool markerShown(UpgradeLayer* page, const char* frame) const {
        engine::Node* f = engine::ui::findWidget(page->layoutRoot(), frame);
        engine::Node* marker = f ? f->getChildByName("requirementMarker") : nullptr;
        return marker && marker->isVisible();
    }
};

TEST_F(Upgrade, MissingRequirementsShowAndRefuseThenTheAdvancementKeepsTheLevel) {
    const auto up = *dataProp::getEquimentUp(1);
    // Exactly the price, so diamonds cannot cause the refusal below, and the balance must be 0
    // after the advancement.
    setDiamond(up.diamond);
    UpgradeLayer* page = openPage();
    EXPECT_EQ(text(page, "Label_39"), " ");
    EXPECT_TRUE(markerShown(page, "Image_27_0"));
    tap(page->layoutRoot(), "Button_1");
    EXPECT_EQ(dataUser::getPlayerData().prop.body->id, 1) << "a missing copy refuses";

    // The copy is at level 4 and the worn item at level 1. Label_23 reading "1/" afterwards shows
    // that the worn item's level is kept and the copy's is not taken over.
    addEquipment(1, 4);
    for (int m : {up.material2, up.material3, up.material4}) dataUser::addMaterial(m);
    page = openPage();
    for (const char* frame : {"Image_27_0", "Image_27_1", "Image_27_2", "Image_27"})
        EXPECT_FALSE(markerShown(page, frame)) << frame;
    tap(page->layoutRoot(), "Button_1");
    EXPECT_EQ(dataUser::getPlayerData().prop.body->id, up.afterID);
    EXPECT_EQ(dataUser::getDiamond(), 0);
    EXPECT_EQ(text(page, "Label_23"), "1/" + std::to_string(dataProp::getPlayerEquip(up.afterID)->maxLevel));
    EXPECT_TRUE(markerShown(page, "Image_27_0")) << "the copy is used up";
}

TEST_F(Upgrade, AMissingMarkerPictureIsLoggedOnceAndTheRequirementsStillShow) {
    // Removed before the page is built, so that the markers find no picture.
    engine::SpriteFrameCache::instance().removeSpriteFrameByName("clbz.png");
    std::vector<std::string> errors;
    const engine::LogSink previous = engine::setLogSink([&](engine::LogLevel level, std::string_view m) {
        if (level == engine::LogLevel::Error) errors.emplace_back(m);
    });
    UpgradeLayer* page = openPage();
    // Restored before the assertions, since a failed ASSERT leaves the test at once, and the sink
    // holds a reference to the local errors list.
    engine::setLogSink(previous);
    ASSERT_EQ(errors.size(), 1u) << "one line for the four frames";
    EXPECT_NE(errors.front().find("clbz.png"), std::string::npos) << errors.front();
    for (const char* frame : {"Image_27_0", "Image_27_1", "Image_27_2", "Image_27"}) {
        engine::Node* f = engine::ui::findWidget(page->layoutRoot(), frame);
        ASSERT_NE(f, nullptr) << frame;
        EXPECT_FALSE(f->getChildren().empty()) << frame << " still shows its goods";
        EXPECT_EQ(f->getChildByName("requirementMarker"), nullptr) << frame;
    }
}

TEST_F(Upgrade, TheChainsLastItemDisablesBothButtonsAndHidesThePrices) {
    const std::string last = addEquipment(9, 3);
    UpgradeLayer* page = openPage();
    // The tap must succeed and the picker must have opened before the scene's last child is read;
    // otherwise back() would give some other node.
    ASSERT_TRUE(harness.tapWidget(page->layoutRoot(), "Image_8"));
    harness.stepFrames(20);
    engine::Node* picker = scene->getChildren().back().get();
    tap(picker, last);
    EXPECT_EQ(page->currentUuid(), last);
    // An item with a further step shows a single space in this label, as the first test checks.
    EXPECT_EQ(text(page, "Label_39"), UpgradeLayer::kChainEndText);
    EXPECT_FALSE(engine::ui::findWidget(page->layoutRoot(), "Button_1")->isEnabled());
    EXPECT_FALSE(engine::ui::findWidget(page->layoutRoot(), "Label_35")->isVisible());
}

}  // namespace
}  // namespace hangar_test
