/*
 * Runs the panel between choosing a level and its battle, in a normal and a boss variant that
 * differ in layout names, preview, sound and tutorial. The constructor builds everything from the
 * level's row. After that, Start and the warning's fight button get an outcome from
 * LevelInfoRules, and act turns it into a dialog, a close or a launch. closing_ stops Start and
 * the close button once the panel is on its way out, and guiding_ records that a spotlight is
 * still to be dropped or ended.
 */
#include "app/layers/menus/LevelInfoUI.h"

#include <array>
#include <cmath>
#include <string>

#include "AudioUtil.h"
#include "app/MyApp.h"
#include "app/layers/guide/FightingGuide.h"
#include "app/layers/common/GoodsIcon.h"
#include "app/layers/common/MenuWidgets.h"
#include "app/layers/dialogs/PubDialog.h"
#include "app/sprites/BossPreview.h"
#include "app/tables/dataProp.h"
#include "app/layers/common/ScreenWidgets.h"
#include "config.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/SpriteFrameCache.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Text.h"

namespace {

using engine::ScaleTo;
using engine::Sequence;
using LevelInfoRules::StartOutcome;

// The array order is the fill order, highest quality first. The two layouts name their slots
// differently, so the variants have separate lists.
constexpr std::array<const char*, 4> kNormalSlots = {"Image_22_0", "Image_22_1", "Image_22_2", "Image_22"};
constexpr std::array<const char*, 4> kBossSlots = {"Image_22", "Image_22_0", "Image_22_1", "Image_22_2"};
constexpr double kBossRise = 10;

struct Names {
    const char* layout;
    const char* root;
    const char* name;
    const char* story;
    // A reference, so the array must outlive the static Names objects; the two constants above do.
    const std::array<const char*, 4>& slots;
    std::size_t storyBytes;
};

const Names& namesOf(LevelInfoUI::Variant variant) {
    static const Names normal{GAME_UI::N_LEVEL_INFO_UI, "Image_13", "Label_5_0_1", "Label_20_0_1", kNormalSlots,
                              LevelInfoRules::kNormalStoryBytes};
    static const Names boss{GAME_UI::N_LEVEL_INFO_BOSS_UI, "Image_13_0", "Label_5_0", "Label_20_0_1", kBossSlots,
                            LevelInfoRules::kBossStoryBytes};
    return variant == LevelInfoUI::Variant::Boss ? boss : normal;
}

// Equipment travels as a prop id and is converted before the table lookup. A row with minLevel 1
// and maxLevel 20 gives Lv1/20; without a row the card gets an empty level text and a stat of 0.
ItemInfo cardInfo(int propID) {
    if (!GoodsIcon::isEquipment(propID)) return GoodsIcon::goodsItemInfo(propID);
    const int id = GoodsIcon::equipmentIdOf(propID);
    const auto row = dataProp::getPlayerEquip(id);
    if (!row) return GoodsIcon::equipmentItemInfo(id, "", 0);
    return GoodsIcon::equipmentItemInfo(id, "Lv" + std::to_string(row->minLevel) + "/" + std::to_string(row->maxLevel),
                                        row->initAttack);
}

}  // namespace

LevelInfoUI::LevelInfoUI(int levelId, Variant variant) : levelId_(levelId), variant_(variant) {
    setName(isBoss() ? "LevelInfoBossUI" : "LevelInfoUI");
    if (!isBoss()) MyApp::gIsGuiding = false;
    // Without a row the panel is still built, from info_ as it was constructed.
    if (const auto info = dataLevel::getLevelInfo(levelId))
        info_ = *info;
    else
        engine::logError("level panel: level " + std::to_string(levelId) + " has no levelInfo row");
    // The layout comes first because the calls after it look their widgets up in it. showTexts
    // also stores the power that Start compares later.
    loadLayout();
    showTexts();
    if (isBoss()) addBossPreview();
    showDrops();
    wireButtons();
    if (!isBoss()) scheduleOnce("tutorial", kTutorialDelaySeconds, [this] { startTutorial(); });
}

std::shared_ptr<LevelInfoUI> LevelInfoUI::newLevelInfoLayer(int levelId) {
    return engine::make<LevelInfoUI>(levelId, Variant::Normal);
}

std::shared_ptr<LevelInfoUI> LevelInfoUI::newBossLevelInfoLayer(int levelId) {
    return engine::make<LevelInfoUI>(levelId, Variant::Boss);
}

engine::ui::Widget* LevelInfoUI::widget(const char* name) const { return ScreenWidgets::find(layout_.get(), name); }

engine::Node* LevelInfoUI::hub() const { return getParent(); }

void LevelInfoUI::loadLayout() {
    const Names& names = namesOf(variant_);
    layout_ = engine::ui::loadLayout(names.layout);
    if (!layout_) {
        engine::logError("level panel: its layout cannot be built");
        return;
    }
    // The dimmed root covers the whole screen, so the map below takes no touch while the panel is up.
    const engine::Size screen = engine::Director::instance().getVisibleSize();
    layout_->setContentSize(screen);
    addChild(layout_);
    panel_ = widget(names.root);
    if (!panel_) return;
    // Position and anchor are both the middle, so the panel stays centred while it scales. It
    // overshoots to 1.1 and settles at 1 after 0.25 seconds.
    panel_->setPosition(screen.width / 2, screen.height / 2);
    panel_->setAnchorPoint({0.5, 0.5});
    panel_->setScale(0);
    panel_->runAction(Sequence::create(ScaleTo::create(0.15, 1.1), ScaleTo::create(0.1, 1.0)));
}

void LevelInfoUI::showTexts() {
    const Names& names = namesOf(variant_);
    ScreenWidgets::setText(widget("Label_20_0_2"), LevelInfoRules::kStaminaCaption);
    ScreenWidgets::setText(widget(names.name), info_.name);
    power_ = LevelInfoRules::playerPower();
    ScreenWidgets::setText(widget("Label_21_0_1"), std::to_string(info_.enemyPower));
    ScreenWidgets::setText(widget("Label_21_0_2"), std::to_string(info_.engine));
    ScreenWidgets::setText(widget("Label_21_0"), LevelInfoRules::attemptsText(levelId_, info_));
    ScreenWidgets::setText(widget(names.story), LevelInfoRules::cutStory(info_.information, names.storyBytes));
    // Equal power does not pulse, the same limit at which Start gives no warning.
    if (power_ < info_.enemyPower) startPulse();
}

void LevelInfoUI::startPulse() {
    auto* label = dynamic_cast<engine::ui::Text*>(widget("Label_21_0_1"));
    if (!label) return;
    pulsing_ = true;
    label->setTextColor({255, 255, 255});
    scheduleUpdate([this, label](double) {
        // A step can carry pulse_ past either end, so it is clamped and turned round before the
        // cast: 260 would wrap to 4 as a byte. Green and blue follow it together, from white at
        // 255 to pure red at 0.
        if (pulse_ < 0) {
            pulse_ = 0;
            pulseDirection_ = 1;
        } else if (pulse_ > 255) {
            pulse_ = 255;
            pulseDirection_ = -1;
        }
        const auto g = static_cast<unsigned char>(pulse_);
        label->setTextColor({255, g, g});
        pulse_ += kPulseStep * pulseDirection_;
    });
}

void LevelInfoUI::addBossPreview() {
    engine::ui::Widget* frame = widget("Image_3");
    const auto level = dataLevel::getLevel(levelId_);
    // The boss is taken from the first entry of the last wave. The lists are tested on the way
    // because back and front need a non-empty one.
    if (!frame || !level || level->waves.empty() || level->waves.back().entries.empty()) {
        engine::logError("level panel: level " + std::to_string(levelId_) + " names no boss to preview");
        return;
    }
    boss_ = ::bossPreview(level->waves.back().entries.front().enemyID);
    if (!boss_) return;
    const engine::Size box = frame->getContentSize();
    boss_->setPosition(box.width / 2, box.height / 2 + kBossRise);
    frame->addChild(boss_);
}

void LevelInfoUI::showDrops() {
    // The props sheet is loaded before the icons are drawn, so its frames are in the cache by
    // then.
    engine::SpriteFrameCache::instance().loadSheet(GAME_IMAGE::PROPS_FILE, GAME_IMAGE::PROPS_IMAGE);
    drops_ = LevelInfoRules::dropPreview(info_.prop);
    const auto& slots = namesOf(variant_).slots;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        engine::ui::Widget* slot = widget(slots[i]);
        if (!slot) continue;
        if (i >= drops_.size()) {
            slot->setVisible(false);
            continue;
        }
        const int propID = drops_[i];
        GoodsIcon::drawGoodsIcon(slot, propID, GoodsIcon::ShadowPlace::Over);
        slot->setTouchEnabled(true);
        // propID is captured by value because the callback outlives the loop.
        slot->addTouchEventListener([this, propID](engine::ui::Widget*, engine::ui::TouchEventType type) {
            if (type == engine::ui::TouchEventType::Began) GoodsIcon::openItemCard(this, propID, cardInfo(propID));
        });
    }
}

void LevelInfoUI::wireButtons() {
    // The boss panel's buttons are silent.
    const bool sound = !isBoss();
    MenuWidgets::onPress(widget("Button_2"), sound, [this] { pressStart(); });
    MenuWidgets::onPress(widget("Button_1"), sound, [this] {
        // Another press during the closing animation would start a second animation and a second
        // removal.
        if (!closing_) closeAnimated();
    });
}

void LevelInfoUI::startTutorial() {
    engine::ui::Widget* start = widget("Button_2");
    // Checked when the delay ends, as the panel may be closing by then. The delay matters to
    // toWorld too: during construction the panel has scale 0, and the button's centre would
    // collapse into the panel's.
    if (!FightingGuide::isPending() || !start || closing_) return;
    guiding_ = true;
    const engine::Size size = start->getContentSize();
    const engine::Vec2 centre = start->toWorld({size.width / 2, size.height / 2});
    FightingGuide::showSpotlight(engine::Director::instance().getRunningScene(), centre, size);
}

void LevelInfoUI::pressStart() {
    // Once it launches or closes, the panel answers nothing more.
    if (closing_) return;
    act(LevelInfoRules::pressStart(levelId_, info_, power_, latch_));
}

// Called from the warning dialog; here the latch, not closing_, stops a second launch.
void LevelInfoUI::onFight() { act(LevelInfoRules::fightAnyway(latch_)); }

void LevelInfoUI::act(StartOutcome outcome) {
    lastOutcome_ = outcome;
    // Read before the switch, because a branch that removes the panel leaves it without a parent.
    engine::Node* scene = hub();
    if (!scene) return;
    // Launch keeps the flag, since launch() needs it to end the spotlight as a completed step.
    if (guiding_ && outcome != StartOutcome::Launch && outcome != StartOutcome::Nothing) {
        // A refusal puts a dialog (or nothing) where Start was: the spotlight would hold the screen.
        guiding_ = false;
        FightingGuide::dropSpotlight();
    }
    switch (outcome) {
        case StartOutcome::RefillStamina: {
            NormalDialogParams refill;
            refill.money = PubDialog::kRefillPrice;
            refill.str1 = PubDialog::kRefillText;
            refill.str2 = LevelInfoRules::kRefillQuestion;
            scene->addChild(PubDialog::newNormalDialog(std::move(refill)));
            closing_ = true;
            // The dialog is on the scene already. This call may release the panel, so no member
            // may be used after it.
            removeFromParent();
            break;
        }
        case StartOutcome::DailyLimit:
            scene->addChild(PubDialog::newConditionDialog({LevelInfoRules::kDailyLimitText, std::nullopt}));
            break;
        case StartOutcome::PowerWarning: {
            // The dialog can outlive the panel; with a weak reference a late press does nothing
            // instead of reaching a destroyed object.
            std::weak_ptr<engine::Node> self = shared();
            scene->addChild(PubDialog::newBattleDialog([self] {
                if (auto panel = std::static_pointer_cast<LevelInfoUI>(self.lock())) panel->onFight();
            }));
            // Hidden and not removed, so that onFight still finds a panel to launch from.
            if (!isBoss()) setVisible(false);
            break;
        }
        case StartOutcome::DepotFull: {
            NormalDialogParams depot;
            depot.diamondImg = false;
            depot.str1 = PubDialog::kDepotText;
            depot.str2 = "  ";
            depot.handler = [] {};
            scene->addChild(PubDialog::newNormalDialog(std::move(depot)), kDepotDialogZ);
            closeAnimated();
            break;
        }
        case StartOutcome::Launch: launch(); break;
        case StartOutcome::Nothing: break;
    }
}

void LevelInfoUI::launch() {
    // Set before the scene change, so a press on Start or close that still arrives is ignored.
    closing_ = true;
    if (guiding_) {
        guiding_ = false;
        FightingGuide::endSpotlight(4);
    }
    MyApp::trackEvent(std::string(TRACK_EVENT_ID::EVENT_LEVEL) + std::to_string(levelId_));
    MyApp::enterLoadingScene(levelId_, info_.enemyPower);
}

void LevelInfoUI::closeAnimated() {
    closing_ = true;
    // With nothing to animate the layer goes at once; otherwise the removal is the last step of
    // the sequence, 0.25 seconds later.
    if (!panel_) {
        removeFromParent();
        return;
    }
    panel_->runAction(Sequence::create(ScaleTo::create(0.1, 1.1), ScaleTo::create(0.15, 0),
                                       engine::Call::create([this] { removeFromParent(); })));
}
