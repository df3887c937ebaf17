/*
 * Runs the page on which an item is fed from the depot, drawing what it shows from the player's
 * records. onEnter picks the target, builds the layout, then the item's panel and the grid; the
 * later steps need the widgets that buildLayout finds. Checks go through onCheck, which keeps a
 * running sum and draws a preview without touching the records. The buttons end in consolidate,
 * which hands the checked uuids to improvement::strengthen, clears the selection and redraws.
 * target() looks the item up again on each call, so the page follows the records, while the replay
 * only animates the bar over a result already applied.
 */
#include "app/layers/hangar/ConsolidateLayer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "AudioUtil.h"
#include "app/MyApp.h"
#include "app/layers/common/BackKey.h"
#include "app/layers/hangar/ConsolidateEffects.h"
#include "app/layers/common/GoodsIcon.h"
#include "app/layers/common/GoodsRow.h"
#include "app/layers/common/MenuWidgets.h"
#include "app/layers/common/ScreenWidgets.h"
#include "app/layers/hangar/SelectEquimentLayer.h"
#include "app/layers/common/Toast.h"
#include "app/layers/common/TopLayer.h"
#include "app/layers/guide/GuidLayer.h"
#include "app/tables/Booking.h"
#include "app/tables/dataPlayer.h"
#include "app/tables/dataProp.h"
#include "app/tables/dataUser.h"
#include "app/tables/inventory.h"
#include "config.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Label.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetLookup.h"

namespace {

using engine::ui::TextureResType;
using ScreenWidgets::find;
using ScreenWidgets::grow;
using ScreenWidgets::kRed;
using ScreenWidgets::kWhite;
using ScreenWidgets::setActive;
using ScreenWidgets::setText;

constexpr engine::Color3B kPreviewColor{255, 255, 0};
constexpr std::array<const char*, 5> kStars{"Image_34_0", "Image_34_1", "Image_34_2", "Image_34_3", "Image_34"};
// The steps are the cell size plus a gap: 113.6 + 30 = 143.6 across and 115.2 + 26 = 141.2 down.
// buildGrid uses the same gap of 26 for the content's height, so the two must change together.
constexpr double kCellWidth = 113.6, kCellHeight = 115.2, kColumnStep = 143.6, kRowStep = 141.2;
// Stored as a cell's tag, from which consolidate knows whether a uuid goes in the resource list or
// the equipment list.
constexpr int kResourceCell = 0, kEquipmentCell = 1;

engine::Scene* runningScene() { return engine::Director::instance().getRunningScene(); }

// Share of the current level's experience already gathered: 50 of 200 gives 25. At the top level
// the bar is full whatever the experience, and a level that needs none gives 0 instead of a
// division by zero.
double barPercent(int id, int level, std::int64_t experience) {
    const auto row = dataProp::getPlayerEquip(id);
    if (row && level >= row->maxLevel) return 100;
    const double x = static_cast<double>(improvement::levelExperience(id, level));
    return x > 0 ? static_cast<double>(experience) * 100 / x : 0;
}

}  // namespace

// Clears a guiding flag left set by an earlier page, since the back key is ignored while it is
// true. The effects are loaded here, before a button can play them, and unloaded in onExit.
ConsolidateLayer::ConsolidateLayer(EquipSlot slot) : slot_(slot) {
    MyApp::gIsGuiding = false;
    tutorial_ = readStoredKey(STORED_KEY::CONSOLIDATE_PROGRESS);
    ConsolidateEffects::load();
}

std::shared_ptr<ConsolidateLayer> ConsolidateLayer::create(EquipSlot slot) { return engine::make<ConsolidateLayer>(slot); }

void ConsolidateLayer::onEnter() {
    engine::Layer::onEnter();
    // onEnter may run again for the same layer; the page and its back key handler are set up once.
    if (built_) return;
    built_ = true;
    onBackKey(this, [this] {
        if (!MyApp::gIsGuiding) goBack();
    });
    // The target must be known before buildGrid, which leaves it out of the goods on offer.
    const auto records = inventory::slotRecords(slot_);
    if (!records.empty()) targetUuid_ = records.front()->uuid;
    buildLayout();
    showTarget();
    buildGrid();
    // With nothing to feed, the spotlight would leave no control to press: the tutorial waits for a visit
    // with something in the grid.
    if (tutorial_ == 1 && cells_ && !cells_->getChildren().empty()) showGuide();
}

void ConsolidateLayer::onExit() {
    // A picker still open would hand its choice to a page that is gone.
    if (auto picker = picker_.lock()) picker->removeFromParent();
    // The sheet and its animations sit in caches shared with other screens, so they are released
    // when this page goes.
    ConsolidateEffects::unload();
    engine::Layer::onExit();
}

// Finds the widgets by their names in the layout and wires them up. If the layout fails to load,
// root_ stays null and cells_, bursts_ and maximumNotice_ with it, which is why later methods test
// them.
void ConsolidateLayer::buildLayout() {
    root_ = engine::ui::loadLayout(GAME_UI::N_CONSOLIDATE_UI);
    if (!root_) return;
    addChild(root_);
    // The replay's touch catcher: any touch while the bar replays ends the replay, and goes on to the screen.
    auto catcher = engine::Layer::create();
    // Placed above the layout, so its listener is asked before the widgets. Returning false
    // without swallowing lets the same touch also press a button.
    addChild(catcher, 1);
    auto touch = engine::TouchListener::create();
    touch->swallowTouches = false;
    touch->onTouchBegan = [this](engine::Touch&) {
        if (replaying_) endReplay();
        return false;
    };
    engine::Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(touch, catcher.get());

    // The layout is drawn for a height of 960; the rest goes to the panel, the grid and the scroll
    // view. A visible height of 1136 adds 176 to each of them.
    const double extra = engine::Director::instance().getVisibleSize().height - 960;
    engine::ui::Widget* grid = find(root_.get(), "Panel_26");
    auto* scroll = find<engine::ui::ScrollView>(root_.get(), "ScrollView_52");
    grow(find(root_.get(), "Panel_4"), extra);
    grow(grid, extra);
    grow(scroll, extra);
    MenuWidgets::onPress(find(root_.get(), "Image_8"), true, [this] {
        auto picker = SelectEquimentLayer::create(slot_, [this](const Ref<EquipmentRecord>& r) { retarget(r->uuid); });
        // Kept as a weak reference: the scene owns the picker, and onExit can still find it if it
        // is open.
        picker_ = picker;
        if (engine::Scene* scene = runningScene()) scene->addChild(picker, kPickerZ);
    });
    if (slot_ == EquipSlot::Armor) setText(root_.get(), "Label_22_0", "生命", {139, 229, 255});
    // Bursts get a node of their own because buildGrid empties cells_ right after a strengthening,
    // which would cut them off. Both nodes lie at the same place in the scrolled content, so a
    // cell's position can be used for its burst unchanged.
    if (scroll) {
        auto cells = engine::Node::create();
        auto bursts = engine::Node::create();
        cells_ = cells.get();
        bursts_ = bursts.get();
        scroll->getInnerContainer()->addChild(cells);
        scroll->getInnerContainer()->addChild(bursts, 1);
    }
    MenuWidgets::onPress(find(root_.get(), "Button_1"), true, [this] { strengthenPressed(); });
    MenuWidgets::onPress(find(root_.get(), "Button_2"), true, [this] { oneKeyPressed(); });
    MenuWidgets::onPress(find(root_.get(), "Button_3"), true, [this] { goBack(); });
    // Built once and hidden; show() swaps it with the cells when the item can gain no more.
    if (grid) {
        auto notice = engine::Node::create();
        const engine::Size size = grid->getContentSize();
        notice->setPosition(size.width / 2, size.height / 2);
        auto title = engine::Label::create("已经达到最大等级", 35);
        title->setColor(kRed);
        title->runAction(engine::Forever::create(
            engine::Sequence::create(engine::FadeTo::create(1.5, 0), engine::FadeTo::create(1.5, 255))));
        auto hint = engine::Label::create("（装备进阶后可以强化至更高等级）", 20);
        hint->setColor(kRed);
        hint->setPosition(0, -40);
        notice->addChild(title);
        notice->addChild(hint);
        notice->setVisible(false);
        maximumNotice_ = notice.get();
        grid->addChild(notice, 5);
    }
}

// Returns a copy of the item's present values, so a caller that needs the state from before a
// strengthening must take it beforehand. With no item in the slot it returns the defaults of
// Shown.
ConsolidateLayer::Shown ConsolidateLayer::target() const {
    Ref<EquipmentRecord> record = improvement::findInSlot(slot_, targetUuid_);
    // An item sold from the depot meanwhile: the worn one takes its place.
    if (!record) {
        const auto records = inventory::slotRecords(slot_);
        if (records.empty()) return {};
        record = records.front();
    }
    return {record->id, record->level, record->experience};
}

void ConsolidateLayer::showTarget() { show(target(), false, 0); }

// Draws the whole item panel, either from the records or from a previewed level and experience. An
// id without a table row leaves the page as it was.
void ConsolidateLayer::show(const Shown& item, bool preview, double cost) {
    if (!root_) return;
    const auto row = dataProp::getPlayerEquip(item.id);
    if (!row) return;
    const int propID = GoodsIcon::propIdOfEquipment(item.id);
    if (auto* icon = find<engine::ui::ImageView>(root_.get(), "Image_17")) {
        icon->loadTexture(GoodsIcon::qualityFrame(row->quality), TextureResType::Plist);
        GoodsIcon::drawGoodsIcon(icon, propID, GoodsIcon::ShadowPlace::None);
    }
    setText(root_.get(), "Label_17", inventory::slotCaption(slot_));
    setText(root_.get(), "Label_21", row->name);
    setText(root_.get(), "Label_23",
            GoodsRow::formatWhole(slot_ == EquipSlot::Armor ? "%d" : "%d/s", inventory::statAt(item.id, item.level)));
    // The stars light up from the left: quality 3 shows the first three names in kStars and hides
    // the other two.
    for (size_t i = 0; i < kStars.size(); ++i)
        if (auto* star = find(root_.get(), kStars[i])) star->setVisible(static_cast<int>(i) < row->quality);
    // A skillId of 0 means no skill; that case and a skill missing from the table both show the
    // red "无" and hide the caption.
    const auto skill = row->skillId != 0 ? dataPlayer::getSkill(row->skillId) : std::nullopt;
    if (skill) {
        setText(root_.get(), "Label_25", skill->skillName + " Lv. " + std::to_string(skill->skillLevel));
        setText(root_.get(), "Label_22", skill->description);
    } else {
        setText(root_.get(), "Label_25", "无", kRed);
        setText(root_.get(), "Label_22", "");
    }
    if (auto* caption = find(root_.get(), "Label_18")) caption->setVisible(skill.has_value());
    showBar(item.id, item.level, item.experience, preview);
    setText(root_.get(), "Label_55_1", std::to_string(improvement::missingToMaximum(item.id, item.level, item.experience)));
    setText(root_.get(), "Label_55", GoodsRow::formatWhole("%d", preview ? cost : 0));

    // A preview that reaches the maximum does not count: the cells have to stay visible and the
    // buttons active so that the player can uncheck goods or confirm.
    const bool atMaximum = !preview && improvement::isAtMaximum(item.id, item.level, item.experience);
    if (maximumNotice_) maximumNotice_->setVisible(atMaximum);
    if (cells_) cells_->setVisible(!atMaximum);
    setActive(find(root_.get(), "Button_1"), !atMaximum);
    setActive(find(root_.get(), "Button_2"), !atMaximum);
}

// Also used by the replay, which shows levels the item has already left behind; the values come as
// arguments for that reason. Without a table row the level stands in as its own maximum.
void ConsolidateLayer::showBar(int id, int level, std::int64_t experience, bool preview) {
    const auto row = dataProp::getPlayerEquip(id);
    if (auto* bar = find<engine::ui::ProgressBar>(root_.get(), "ProgressBar_63")) {
        bar->setPercent(barPercent(id, level, experience));
        bar->setColor(preview ? kPreviewColor : kWhite);
    }
    setText(root_.get(), "Label_55_0", GoodsRow::levelText(level, row ? row->maxLevel : level),
            preview ? kPreviewColor : kWhite);
}

// Rebuilds the cells from the depot, resources first and then equipment without the target, so an
// item cannot be fed to itself. Checked boxes go with the old cells, so callers reset fed_,
// checked_ and preview_ as well.
void ConsolidateLayer::buildGrid() {
    if (!cells_) return;
    cells_->removeAllChildren();
    int index = 0;
    for (const auto& r : dataUser::getDepotResource())
        addCell(index++, r->uuid, r->id, kResourceCell, improvement::resourceFeedValue(r->id));
    for (const auto& e : dataUser::getDepotEquiment())
        if (e->uuid != targetUuid_)
            addCell(index++, e->uuid, GoodsIcon::propIdOfEquipment(e->id), kEquipmentCell,
                    improvement::equipmentFeedValue(e->id));
    auto* scroll = find<engine::ui::ScrollView>(root_.get(), "ScrollView_52");
    if (!scroll) return;
    // Rounds up to whole rows of four: 9 cells give (9 + 3) / 4 = 3 rows, and a content height of
    // 3 * 115.2 + 2 * 26 + 24 = 421.6.
    const int rows = (index + 3) / 4;
    const double content = rows * kCellHeight + std::max(0, rows - 1) * 26.0 + 24;
    const engine::Size view = scroll->getContentSize();
    // At least as tall as the view, so that a short grid still starts at the top.
    const double height = std::max(content, view.height);
    scroll->setInnerContainerSize({view.width, height});
    // addCell measured y down from the top, while the engine counts it up from the bottom. With a
    // height of 421.6, a first-row cell at 69.6 moves to 352.
    for (const auto& cell : cells_->getChildren()) {
        const engine::Vec2 fromTop = cell->getPosition();
        cell->setPosition(fromTop.x, height - fromTop.y);
    }
}

// The cell's name and tag are data: consolidate reads the uuid and the kind back from them. Index
// 5 falls in row 1, column 1, at x = 27.8 + 56.8 + 143.6 = 228.2 and 210.8 from the top.
void ConsolidateLayer::addCell(int index, const std::string& uuid, int propID, int tag, int feed) {
    const int row = index / 4, column = index % 4;
    auto cell = engine::ui::ImageView::create(N_EQUIMENT_QUARITY_IMG[0], TextureResType::Plist);
    cell->setName(uuid);
    cell->setTag(tag);
    cell->setScale(0.8);
    // Placed from the content's top here; buildGrid turns it round once the content's height is known.
    cell->setPosition(27.8 + kCellWidth / 2 + kColumnStep * column, 12 + kCellHeight / 2 + kRowStep * row);
    const engine::Size size = cell->getContentSize();
    const std::string frame = GoodsIcon::qualityFrame(GoodsIcon::qualityOf(propID));
    auto box = engine::ui::CheckBox::create(frame, frame, "xuanzekuang1.png", "", "", TextureResType::Plist);
    box->setName("CheckBox");
    box->setTag(feed);
    // What the box adds when checked and takes off when unchecked; the change handler reads it
    // back from the sender.
    box->setUserValue(feed);
    box->setPosition(size.width / 2, size.height / 2);
    box->onChange([this](engine::ui::CheckBox* sender, bool selected) {
        AudioUtil::playEffect(GAME_SOUND::TOUCH_EFFECT);
        onCheck(selected, sender->getUserValue());
    });
    cell->addChild(box);
    auto picture = engine::Node::create();
    picture->setContentSize(size);
    picture->setScale(0.8);
    picture->setAnchorPoint({0.5, 0.5});
    picture->setPosition(size.width / 2, size.height / 2);
    const GoodsIcon::DrawnIcon drawn = GoodsIcon::drawGoodsIcon(picture.get(), propID, GoodsIcon::ShadowPlace::Behind);
    // The check box already shows the quality frame, so the one drawn with the icon would double
    // it.
    if (drawn.frame) drawn.frame->setVisible(false);
    cell->addChild(picture, 1);
    std::string name;
    // Equipment comes in under a prop id and has to be turned back into its equipment id to find
    // its name.
    if (GoodsIcon::isEquipment(propID)) {
        if (const auto e = dataProp::getPlayerEquip(GoodsIcon::equipmentIdOf(propID))) name = e->name;
    } else if (const auto p = dataProp::getProp(propID)) {
        name = p->name;
    }
    auto label = engine::ui::Text::create(name, "", 20);
    label->setName("Label");
    label->setPosition(size.width / 2, 20);
    cell->addChild(label, 2);
    cells_->addChild(cell);
}

std::optional<improvement::Outcome> ConsolidateLayer::consolidatePreview(double fed) const {
    const Shown t = target();
    return improvement::consolidatePreview(t.id, t.level, t.experience, fed);
}

// Keeps the sum and the count in step with the boxes: checking 30 and 50 and then unchecking 30
// leaves fed_ at 50 and checked_ at 1. The preview is worked out afresh from the total, not from
// the previous preview. When there is no outcome, the panel keeps what it showed.
void ConsolidateLayer::onCheck(bool selected, double feed) {
    fed_ += selected ? feed : -feed;
    checked_ += selected ? 1 : -1;
    preview_ = consolidatePreview(fed_);
    if (preview_) show({target().id, preview_->level, preview_->experience}, true, preview_->diamond);
    // During the tutorial the first check moves the spotlight from the grid to the strengthen
    // button. The button's position is used as its centre, converted from its parent's space to
    // the world's.
    if (auto guide = guide_.lock()) {
        if (engine::ui::Widget* button = find(root_.get(), "Button_1")) {
            const engine::Vec2 centre = button->getParent()->toWorld(button->getPosition());
            guide->showGuideLayer(centre, button->getScaledSize());
        }
    }
}

void ConsolidateLayer::strengthenPressed() {
    if (checked_ <= 0) {
        // Diamonds equal to the cost are enough. If they fall short, the press changes nothing on
        // the item.
        Toast::show(kNothingChecked, 1.5);
    } else if (preview_ && preview_->diamond <= static_cast<double>(dataUser::getDiamond())) {
        consolidate(false);
    }
    // A press ends the tutorial whichever branch ran above. Writing 0 keeps it from starting on
    // the next visit, and clearing the flag gives the back key its use again.
    if (auto guide = guide_.lock()) {
        MyApp::gIsGuiding = false;
        writeStoredKey(STORED_KEY::CONSOLIDATE_PROGRESS, 0);
        guide->removeFromParent();
    }
}

// The price comes from the item's own table row and does not depend on what is checked.
void ConsolidateLayer::oneKeyPressed() {
    const auto row = dataProp::getPlayerEquip(target().id);
    if (!row || static_cast<double>(dataUser::getDiamond()) < row->onekeyConsolidateDiamond) return;
    consolidate(true);
}

// Collects the checked goods, applies the strengthening and then brings the page up to date. In
// one-key mode the lists stay empty.
void ConsolidateLayer::consolidate(bool oneKey) {
    std::vector<std::string> resources, equipment;
    std::vector<engine::Vec2> consumed;
    if (cells_ && !oneKey) {
        for (const auto& cell : cells_->getChildren()) {
            auto* box = find<engine::ui::CheckBox>(cell.get(), "CheckBox");
            if (!box || !box->isSelected()) continue;
            (cell->getTag() == kResourceCell ? resources : equipment).push_back(cell->getName());
            // Noted now because buildGrid destroys the cells before the bursts have finished
            // playing.
            consumed.push_back(cell->getPosition());
        }
    }
    const improvement::Strengthening done = improvement::strengthen(slot_, targetUuid_, resources, equipment, oneKey);
    if (done.result == improvement::StrengthenResult::NotSaved)
        Toast::show(dataUser::kNotSavedToast, dataUser::kNotSavedToastSeconds);
    // Any other result leaves the boxes, the sum and the preview as they are, so the player can
    // try again.
    if (done.result != improvement::StrengthenResult::Done) return;
    AudioUtil::playEffect(GAME_SOUND::CONSOLIDATE_EFFECT);
    MyApp::trackEvent(oneKey ? TRACK_EVENT_ID::EVENT_ONCE_UPGRADE : TRACK_EVENT_ID::EVENT_UPGRADE);
    if (auto* icon = find(root_.get(), "Image_8")) {
        const engine::Size size = icon->getContentSize();
        ConsolidateEffects::play(*icon, ConsolidateEffects::kBurst, {size.width / 2, size.height / 2}, 2, 0, 10);
    }
    // Takes both outcomes from the result, since the records already hold the new level.
    // showTarget below draws the final values at once; after kReplayDelay the replay sets the bar
    // back to the old ones and runs it up.
    startReplay(done.before, done.after);
    // One-key uses up no goods, so the cells can stay and lose just their checks. Otherwise the
    // consumed goods have to leave the grid.
    if (oneKey) {
        uncheckAll();
    } else {
        for (const engine::Vec2& at : consumed) ConsolidateEffects::play(*bursts_, ConsolidateEffects::kConsume, at, 1);
        buildGrid();
    }
    // Comes before showTarget so that no preview or sum from the goods just used lives on into the
    // next check.
    fed_ = 0;
    checked_ = 0;
    preview_.reset();
    showTarget();
    engine::Director::instance().getEventDispatcher().dispatchCustomEvent(TopLayer::kRefreshDiamondEvent);
    TopLayer::fresh();
}

void ConsolidateLayer::uncheckAll() {
    if (!cells_) return;
    for (const auto& cell : cells_->getChildren())
        if (auto* box = find<engine::ui::CheckBox>(cell.get(), "CheckBox")) box->setSelected(false);
}

// The sum and preview belonged to the old item. targetUuid_ has to change before the two redraws:
// showTarget looks the item up by it, and buildGrid leaves that item out.
void ConsolidateLayer::retarget(const std::string& uuid) {
    fed_ = 0;
    checked_ = 0;
    preview_.reset();
    uncheckAll();
    targetUuid_ = uuid;
    showTarget();
    buildGrid();
}

void ConsolidateLayer::startReplay(const improvement::Outcome& before, const improvement::Outcome& after) {
    // One replay at a time: a second strengthening restarts it towards the newest outcome.
    unschedule("replay");
    unschedule("replayStart");
    replayAfter_ = after;
    // `before` is captured by value because it must outlive this call. replaying_ is set when the
    // delay is over, so after a first strengthening a touch during the wait does not cancel the
    // replay.
    scheduleOnce("replayStart", kReplayDelay, [this, before] {
        replaying_ = true;
        replayLevel_ = before.level;
        const int id = target().id;
        replayPercent_ = barPercent(id, before.level, before.experience);
        showBar(id, before.level, before.experience, false);
        schedule("replay", [this](double) { stepReplay(); }, 1.0 / 60);
    });
}

// Moves the bar by kReplayStep and rolls over at a full level: from 92 it goes to 97, then 102
// counts as full and the next level starts at 0. An empty bar takes 20 steps, about a third of a
// second.
void ConsolidateLayer::stepReplay() {
    const int id = target().id;
    const double p = replayPercent_ + kReplayStep;
    const double x = static_cast<double>(improvement::levelExperience(id, replayLevel_));
    // A level that needs no experience counts as a full bar, so the replay still comes to an end
    // there.
    const double afterPercent = x > 0 ? static_cast<double>(replayAfter_.experience) * 100 / x : 100;
    // Tested before the rollover, or a final bar at 100 would push the level past the outcome. For
    // an end at 42 the bar goes 35, 40, and the step to 45 stops the replay; endReplay then draws
    // the exact 42.
    if (replayLevel_ >= replayAfter_.level && afterPercent <= p) {
        endReplay();
    } else if (p >= 100) {
        ++replayLevel_;
        replayPercent_ = 0;
        const auto row = dataProp::getPlayerEquip(id);
        if (auto* bar = find<engine::ui::ProgressBar>(root_.get(), "ProgressBar_63")) bar->setPercent(0);
        setText(root_.get(), "Label_55_0", GoodsRow::levelText(replayLevel_, row ? row->maxLevel : replayLevel_));
    } else {
        replayPercent_ = p;
        if (auto* bar = find<engine::ui::ProgressBar>(root_.get(), "ProgressBar_63")) bar->setPercent(p);
    }
}

// Serves both the natural end and a touch. It also cancels a replay still waiting to start, then
// draws the item's real values, so breaking off early loses nothing.
void ConsolidateLayer::endReplay() {
    replaying_ = false;
    unschedule("replay");
    unschedule("replayStart");
    const Shown t = target();
    showBar(t.id, t.level, t.experience, false);
}

// Opens the tutorial's spotlight over the grid. The guide is added to the scene, above this page,
// and the flag set here blocks the back key until strengthenPressed clears it.
void ConsolidateLayer::showGuide() {
    auto* scroll = find(root_.get(), "ScrollView_52");
    engine::Scene* scene = runningScene();
    if (!scroll || !scene) return;
    MyApp::gIsGuiding = true;
    auto guide = GuidLayer::create();
    guide_ = guide;
    scene->addChild(guide, kGuideZ);
    const engine::Size size = scroll->getContentSize();
    const engine::Vec2 corner = scroll->getPosition();
    // The scroll view's position is its lower left corner, so half its size is added to reach the
    // centre the guide expects.
    const engine::Vec2 centre = scroll->getParent()->toWorld({corner.x + size.width / 2, corner.y + size.height / 2});
    guide->showGuideLayer(centre, size, GuideTip{GuideTipDir::Top, 130, GAME_GUIDE_TEXT::TEXT_16});
}

// The slot goes along so that the next scene knows which one the player was working on.
void ConsolidateLayer::goBack() {
    setVisible(false);
    MyApp::enterPlaneScene(slot_);
}
