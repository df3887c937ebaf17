/*
 * Builds the hangar page from a layout, fills in the four slots and the power figure, and runs a
 * firing demo inside the page. onEnter sets up once, with the layout first because labels, demo
 * and spotlight all look for widgets it made. When an item is swapped, the equipped event calls
 * rebuild, which drops the page and repeats layout, labels and demo, carrying a running demo's
 * clock over. The spotlight is a child found by kGuideTag, and MyApp::gIsGuiding is set and
 * cleared along with it.
 */
#include "app/layers/hangar/PlaneLayer.h"

#include <algorithm>
#include <array>

#include "AudioUtil.h"
#include "app/MyApp.h"
#include "app/layers/common/BackKey.h"
#include "app/layers/hangar/EquipmentLayer.h"
#include "app/layers/common/GoodsIcon.h"
#include "app/layers/common/GoodsRow.h"
#include "app/layers/common/MenuWidgets.h"
#include "app/layers/hangar/PlaneItemDialog.h"
#include "app/layers/common/ScreenWidgets.h"
#include "app/layers/guide/GuidLayer.h"
#include "app/tables/firingMath.h"
#include "app/tables/inventory.h"
#include "config.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/SpriteFrameCache.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Text.h"
#include "engine/ui/BitmapText.h"
#include "engine/ui/WidgetLookup.h"

namespace {

struct SlotWidgets {
    EquipSlot slot;
    const char* widget;
    const char* caption;
};
// Body and Weapon share the caption name "Image_30_0". That works because drawSlot looks for the
// caption inside the slot's own widget; a search from the root could not tell the two apart.
constexpr std::array<SlotWidgets, 4> kSlots{{{EquipSlot::Body, "Image_8_1", "Image_30_0"},
                                             {EquipSlot::Armor, "Image_8_0_1", "Image_30"},
                                             {EquipSlot::Wingman, "Image_8", "Image_30_0_1"},
                                             {EquipSlot::Weapon, "Image_8_0", "Image_30_0"}}};

engine::Scene* runningScene() { return engine::Director::instance().getRunningScene(); }

}  // namespace

PlaneLayer::PlaneLayer(std::optional<EquipSlot>) {
    engine::SpriteFrameCache::instance().loadSheet(GAME_IMAGE::PLAYER_BULLET_FILE,
                                                                 GAME_IMAGE::PLAYER_BULLET_IMAGE);
    AudioUtil::playBGMusic(GAME_SOUND::MENU_BG, true);
    // A flag left set from before would make this page's back key do nothing.
    MyApp::gIsGuiding = false;
}

PlaneLayer::~PlaneLayer() = default;

std::shared_ptr<PlaneLayer> PlaneLayer::create(std::optional<EquipSlot> slot) {
    return engine::make<PlaneLayer>(slot);
}

void PlaneLayer::onEnter() {
    engine::Layer::onEnter();
    // A second entry must not register the back key and the event listener again, or one swap
    // would rebuild the page twice.
    if (entered_) return;
    entered_ = true;
    onBackKey(this, [] {
        if (!MyApp::gIsGuiding) MyApp::enterIndexLayer();
    });
    engine::Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(
        engine::CustomListener::create(EquipmentLayer::kEquippedEvent, [this](engine::EventCustom&) { rebuild(); }),
        this);
    buildLayout();
    fillLabels();
    startDemoLater();
    showFirstGuide();
}

void PlaneLayer::onExit() {
    // The spotlight is sought on the parent, where showFirstGuide put it. The flag is cleared only
    // if one was found.
    if (engine::Node* hub = getParent()) {
        if (engine::Node* guide = hub->getChildByTag(kGuideTag)) {
            hub->removeChild(guide, true);
            MyApp::gIsGuiding = false;
        }
    }
    engine::Layer::onExit();
}

void PlaneLayer::buildLayout() {
    root_ = engine::ui::loadLayout(GAME_UI::N_PLANE_UI);
    if (!root_) return;
    addChild(root_);
    engine::ui::Widget* page = ScreenWidgets::find(root_.get(), "Panel_4");
    if (!page) return;
    // The page takes up the height beyond 960: a visible height of 1136 grows it by 176, and 960
    // leaves it as it is.
    ScreenWidgets::grow(page, engine::Director::instance().getVisibleSize().height - 960);
    for (const SlotWidgets& s : kSlots) {
        const EquipSlot slot = s.slot;
        MenuWidgets::onPress(ScreenWidgets::find(page, s.widget), true, [this, slot] {
            takeDownGuide();
            openDialog(slot);
        });
    }
    MenuWidgets::onPress(ScreenWidgets::find(page, "Button_1"), true, [] { MyApp::enterIndexLayer(); });
    // The page owns the demo area and demoArea_ merely points at it, so the pointer must be
    // cleared whenever the page is dropped. At z -1 the demo stays below the page's widgets at z 0
    // and up.
    auto area = engine::Node::create();
    area->setContentSize(page->getContentSize());
    area->setScale(kDemoScale);
    demoArea_ = area.get();
    page->addChild(area, -1);
}

void PlaneLayer::fillLabels() {
    if (!root_) return;
    for (const SlotWidgets& s : kSlots) drawSlot(s.slot);
    // The order here is body, wingman, weapon, armor, which differs from kSlots. All four are the
    // same field, so a swapped pair would still compile.
    const double power = firingMath::playerPower(inventory::slotView(EquipSlot::Body).attack,
                                             inventory::slotView(EquipSlot::Wingman).attack,
                                             inventory::slotView(EquipSlot::Weapon).attack,
                                             inventory::slotView(EquipSlot::Armor).attack);
    if (auto* label = ScreenWidgets::find<engine::ui::BitmapText>(root_.get(), "BitmapLabel_21_0"))
        label->setString(GoodsRow::formatWhole("%d", power));
}

// The index is used unchecked: fillLabels passes only slots taken from kSlots, so the search finds
// one. A slot missing from the table would give index 4, past the end.
void PlaneLayer::drawSlot(EquipSlot slot) {
    const SlotWidgets& s = kSlots[static_cast<size_t>(
        std::find_if(kSlots.begin(), kSlots.end(), [slot](const SlotWidgets& w) { return w.slot == slot; }) -
        kSlots.begin())];
    engine::ui::Widget* widget = ScreenWidgets::find(root_.get(), s.widget);
    if (!widget) return;
    const EquipmentData item = inventory::slotView(slot);
    if (auto* holder = ScreenWidgets::find<engine::ui::ImageView>(widget, "Image_17")) {
        holder->loadTexture(GoodsIcon::qualityFrame(item.quality), engine::ui::TextureResType::Plist);
        // Old pictures need no clearing here, unlike in the item dialog, because fillLabels runs
        // only right after buildLayout.
        GoodsIcon::drawGoodsIcon(holder, GoodsIcon::propIdOfEquipment(item.id), GoodsIcon::ShadowPlace::Behind);
    }
    engine::ui::Widget* caption = ScreenWidgets::find(widget, s.caption);
    const bool armor = slot == EquipSlot::Armor;
    if (auto* line = ScreenWidgets::find<engine::ui::Text>(caption, "Label_31_0"))
        line->setString(std::string(inventory::slotCaption(slot)) + " " + GoodsRow::levelText(item.level, item.maxLevel));
    if (auto* stat = ScreenWidgets::find<engine::ui::Text>(caption, "Label_31"))
        stat->setString(GoodsRow::formatWhole(armor ? "生命 %d" : "攻击 %d/s", item.attack));
}

void PlaneLayer::startDemoLater() {
    if (!demoArea_) return;
    // The clock has to be copied out before the reset below destroys the demo. On the first call
    // there is no demo and running stays empty.
    const std::optional<PlaneDemoClock> running = demo_ ? std::optional(demo_->clock()) : std::nullopt;
    demo_.reset();
    demoPlane_ = createPlayer(std::nullopt);
    const engine::Size area = demoArea_->getContentSize();
    // The plane stands a third of the way in from the area's origin on both axes: an area 600 wide
    // puts it at x 200.
    demoPlane_->setPosition(area.width / 3, area.height / 3);
    demoArea_->addChild(demoPlane_, 1);
    // The timer holds no node of its own: the page does, so nothing is freed from inside the scheduler.
    scheduleOnce("demo-start", kDemoDelaySeconds, [this, running] {
        // running was captured by value because the local is gone when the timer fires. With a
        // clock the new demo carries on from it; without one it starts with the 2.5 s step.
        if (running) {
            demo_.emplace(demoPlane_, *running, kDemoTag);
        } else {
            demo_.emplace(demoPlane_, kDemoStepSeconds, kDemoTag);
        }
        scheduleUpdate([this](double) {
            if (demo_) demo_->update();
        });
    });
}

void PlaneLayer::rebuild() {
    // The frame update and the pending start are stopped first, so neither runs against a page
    // that is being replaced. demo_ itself is kept, since startDemoLater still reads its clock.
    unscheduleUpdate();
    unschedule("demo-start");
    if (root_) root_->removeFromParent();
    root_.reset();
    demoArea_ = nullptr;
    buildLayout();
    fillLabels();
    startDemoLater();
}

bool PlaneLayer::isGuideUp() {
    engine::Scene* scene = runningScene();
    return scene && scene->getChildByTag(kGuideTag);
}

void PlaneLayer::takeDownGuide() {
    engine::Scene* scene = runningScene();
    engine::Node* guide = scene ? scene->getChildByTag(kGuideTag) : nullptr;
    // With no spotlight up the flag is left untouched, so callers may call this on any press.
    if (!guide) return;
    MyApp::gIsGuiding = false;
    scene->removeChild(guide, true);
}

void PlaneLayer::showFirstGuide() {
    if (readStoredKey(STORED_KEY::CONSOLIDATE_PROGRESS) != 1 || !root_) return;
    engine::ui::Widget* body = ScreenWidgets::find(root_.get(), "Image_8_1");
    engine::Node* hub = getParent();
    if (!body || !hub) return;
    auto guide = GuidLayer::create();
    hub->addChild(guide, kGuideZ, kGuideTag);
    // The page's panel keeps its slots under the top bar on any screen height, so the hole goes where the
    // slot is drawn.
    const engine::Vec2 centre = body->getParent()->toWorld(body->getPosition());
    guide->showGuideLayer(centre, body->getScaledSize(), GuideTip{GuideTipDir::Right, 10, GAME_GUIDE_TEXT::TEXT_14});
    MyApp::gIsGuiding = true;
}

void PlaneLayer::openDialog(EquipSlot slot) {
    // The dialog's z of 1000 is far below kGuideZ, so the spotlight it adds to the same scene
    // later lies above it.
    if (engine::Scene* scene = runningScene()) scene->addChild(PlaneItemDialog::create(slot), kDialogZ);
}
