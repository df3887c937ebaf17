/*
 * Builds the two screens shown after a battle from loaded layouts. The win screen works in a fixed
 * order: it loads its layout, books the victory through bookWin, then draws drops and stars from
 * the stored booking_, so the drawing methods must not run before the booking. The lose screen
 * goes from its background and layout straight to the navigation. Both share loadLayout and
 * wireNavigation and carry on without widgets when a layout cannot be built.
 */
#include "app/layers/battle/ResultLayer.h"

#include <string>

#include "AudioUtil.h"
#include "app/MyApp.h"
#include "app/layers/common/BackKey.h"
#include "app/layers/common/GoodsIcon.h"
#include "app/layers/common/MenuWidgets.h"
#include "app/layers/common/Toast.h"
#include "app/layers/common/TopLayer.h"
#include "app/tables/Booking.h"
#include "app/tables/dataProp.h"
#include "app/layers/common/ScreenWidgets.h"
#include "config.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Text.h"
#include "engine/ui/BitmapText.h"
#include "engine/ui/WidgetLookup.h"

namespace {

constexpr const char* kStarPaths[WinLayer::kStars] = {"Image_1/Image_2_0/Image_13", "Image_1/Image_2_1/Image_14",
                                                          "Image_1/Image_2/Image_15"};
// The array order is the slot index, not the suffix in the names: slot 3 is the widget without a
// suffix.
constexpr const char* kSlotPaths[WinLayer::kSlots] = {"Panel_1_0/Image_16_0", "Panel_1_0/Image_16_1",
                                                      "Panel_1_0/Image_16_2", "Panel_1_0/Image_16"};

}  // namespace

ItemInfo ResultLayer::dropInfo(int propID) {
    if (!GoodsIcon::isEquipment(propID)) return GoodsIcon::goodsItemInfo(propID);
    const int id = GoodsIcon::equipmentIdOf(propID);
    const auto row = dataProp::getPlayerEquip(id);
    // Without a row equipmentItemInfo fails its own lookup too, logs the miss and returns an empty
    // ItemInfo, so the blank level text is never shown.
    if (!row) return GoodsIcon::equipmentItemInfo(id, "", 0);
    return GoodsIcon::equipmentItemInfo(
        id, "Lv" + std::to_string(row->minLevel) + "/" + std::to_string(row->maxLevel), row->initAttack);
}

// --- Both screens ---------------------------------------------------------------------------------------

bool ResultScreen::loadLayout(const char* path) {
    root_ = engine::ui::loadLayout(path);
    if (!root_) {
        engine::logError(std::string("result screen: its layout ") + path + " cannot be built");
        return false;
    }
    // The layout is drawn for a 960 px screen; taller screens centre it.
    const engine::Size screen = engine::Director::instance().getVisibleSize();
    // Half of the spare height goes below the layout: 960 px on an 1136 px screen puts it at y 88.
    root_->setPositionY((screen.height - root_->getContentSize().height) / 2);
    addChild(root_);
    return true;
}

void ResultScreen::wireNavigation() {
    const auto wire = [this](const char* name, void (*go)()) {
        auto* button = root_ ? engine::ui::child<engine::ui::Button>(root_.get(), name) : nullptr;
        // A missing button is logged and skipped; the other button and the back key are still
        // wired, even when the whole layout is missing.
        if (!button) {
            engine::logError(std::string("result screen: the layout has no ") + name);
            return;
        }
        MenuWidgets::onPress(button, true, go);
    };
    wire("Button_2", [] { MyApp::enterMapScene(); });
    wire("Button_1", [] { MyApp::enterPlaneScene(); });
    onBackKey(this, [] {
        // While the guide runs the key does nothing here, but the listener in onBackKey still
        // reports it as handled.
        if (!MyApp::gIsGuiding) MyApp::enterIndexScene();
    });
}

// --- Win --------------------------------------------------------------------------------------------------

WinLayer::WinLayer(const BattleResult& result) {
    setName("WinLayer");
    AudioUtil::playBGMusic(GAME_SOUND::MENU_BG, true);
    loadLayout(GAME_UI::N_WIN_UI);
    if (root()) {
        if (auto* caption = ScreenWidgets::find<engine::ui::BitmapText>(root(), "BitmapLabel_35"))
            caption->setString(kHangarCaption);
        if (auto* num = engine::ui::child<engine::ui::Text>(root(), "Label_10")) num->setString(std::to_string(result.num));
        if (auto* hint = engine::ui::child<engine::ui::Text>(root(), "Label_47")) hint->setString(kHint);
    }
    // Loaded before showDrops, because the icons are created by sprite frame name.
    engine::SpriteFrameCache::instance().loadSheet(GAME_IMAGE::PROPS_FILE);

    // The booking does not depend on the layout: a win is booked even when root() is null. If
    // saving fails, the returned booking has no drops and no stars, so the calls below hide every
    // slot and star and only the toast tells of the failure.
    booking_ = ResultLayer::bookWin(result, engine::globalRandom());
    if (!booking_.saved) Toast::show(dataUser::kNotSavedToast, dataUser::kNotSavedToastSeconds);
    showDrops();
    showStars();
    scheduleOnce("top-bar", kTopBarRefreshSeconds, [] { TopLayer::fresh(); });
    wireNavigation();
}

engine::ui::Widget* WinLayer::star(int i) const {
    // Null without a layout or for an index outside 0 to 2; showStars skips a null picture.
    return root() && i >= 0 && i < kStars ? engine::ui::child(root(), kStarPaths[i]) : nullptr;
}

engine::ui::Widget* WinLayer::slot(int i) const {
    return root() && i >= 0 && i < kSlots ? engine::ui::child(root(), kSlotPaths[i]) : nullptr;
}

void WinLayer::showDrops() {
    const auto& drops = booking_.drops;
    // Only the display is cut at four; bookWin has already granted the further drops.
    if (drops.size() > static_cast<size_t>(kSlots))
        engine::logInfo("win screen: " + std::to_string(drops.size()) + " drops, the first " +
                        std::to_string(kSlots) + " shown");
    for (int i = 0; i < kSlots; ++i) {
        engine::ui::Widget* holder = slot(i);
        if (!holder) continue;
        // With two drops, slots 0 and 1 are filled and slots 2 and 3 are hidden.
        if (static_cast<size_t>(i) >= drops.size()) {
            holder->setVisible(false);
            continue;
        }
        const int propID = drops[static_cast<size_t>(i)];
        GoodsIcon::drawGoodsIcon(holder, propID, GoodsIcon::ShadowPlace::Over);
        holder->setTouchEnabled(true);
        // The listener keeps its own copy of propID, so each slot opens the card of its own drop.
        // It reacts to Began, so the card opens on the press and not on the release.
        holder->addTouchEventListener([this, propID](engine::ui::Widget*, engine::ui::TouchEventType type) {
            if (type == engine::ui::TouchEventType::Began) onSlotTouched(propID);
        });
    }
}

void WinLayer::onSlotTouched(int propID) { GoodsIcon::openItemCard(this, propID, ResultLayer::dropInfo(propID)); }

// Star i appears after 2.0 + 0.3 * i seconds at double size and shrinks to normal in 0.3 s. The
// three start at 2.0, 2.3 and 2.6 s, each as the one before it settles, and the last is done at
// 2.9 s.
void WinLayer::showStars() {
    for (int i = 0; i < kStars; ++i) {
        engine::ui::Widget* picture = star(i);
        if (!picture) continue;
        // Done for unearned stars too, before the check below, so they stay hidden.
        picture->setVisible(false);
        picture->setScale(kStarStartScale);
        if (i >= booking_.stars) continue;
        engine::Node* target = picture;
        picture->runAction(engine::Sequence::create(
            engine::Delay::create(kFirstStarSeconds + kStarStepSeconds * i), engine::Show::create(),
            engine::ScaleTo::create(kStarStepSeconds, 1.0), engine::Call::create([target] {
                auto sparkle = engine::ParticleSystem::create(kStarParticle);
                // Without the particle file the star itself is still shown, just without its
                // sparkle.
                if (!sparkle) return;
                const engine::Size size = target->getContentSize();
                // The sparkle becomes a child of the star, so half the star's size is the star's
                // centre in these coordinates.
                sparkle->setPosition(size.width / 2, size.height / 2);
                target->addChild(sparkle);
            })));
    }
}

// --- Lose -------------------------------------------------------------------------------------------------

LoseLayer::LoseLayer() {
    setName("LoseLayer");
    AudioUtil::playBGMusic(GAME_SOUND::MENU_BG, true);
    const engine::Size screen = engine::Director::instance().getVisibleSize();
    auto background = engine::Sprite::create(GAME_IMAGE::INDEX_BG_IMAGE);
    if (background) {
        background->setPosition(screen.width / 2, screen.height / 2);
        // The negative order keeps the picture behind the layout, which is added later at the
        // default order.
        addChild(background, -1);
    }
    loadLayout(GAME_UI::N_LOSE_UI);
    wireNavigation();
}

// --- Constructors -----------------------------------------------------------------------------------------

engine::NodePtr ResultLayer::newWinLayer(const BattleResult& result) { return engine::make<WinLayer>(result); }

engine::NodePtr ResultLayer::newLoseLayer(const BattleResult&) { return engine::make<LoseLayer>(); }
