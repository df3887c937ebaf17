/*
 * Loads the dialog's layout, wires its buttons and tabs, and redraws the same widgets for
 * whichever slot is in tab_. selectTab stores the slot, highlights its tab and calls fill, which
 * reads the item afresh from the inventory. Buttons wired through onButton take down a spotlight,
 * act and close the dialog, while a tab press only switches. closing_ is the shared gate: once
 * close sets it, presses, the delayed spotlight and a second close do nothing.
 */
#include "app/layers/hangar/PlaneItemDialog.h"

#include <array>
#include <string>

#include "app/MyApp.h"
#include "app/layers/hangar/EquipmentLayer.h"
#include "app/layers/common/GoodsIcon.h"
#include "app/layers/common/GoodsRow.h"
#include "app/layers/common/MenuWidgets.h"
#include "app/layers/hangar/PlaneLayer.h"
#include "app/layers/guide/GuidLayer.h"
#include "app/tables/inventory.h"
#include "app/layers/common/ScreenWidgets.h"
#include "config.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetLookup.h"

namespace {

struct TabButton {
    EquipSlot slot;
    const char* name;
};
constexpr std::array<TabButton, 4> kTabs{{{EquipSlot::Body, "Button_5_0"},
                                          {EquipSlot::Armor, "Button_5_1"},
                                          {EquipSlot::Wingman, "Button_5_2"},
                                          {EquipSlot::Weapon, "Button_5"}}};
constexpr std::array<const char*, 5> kStars{"Image_19_0", "Image_19_1", "Image_19_2", "Image_19_3", "Image_19"};

// Nothing takes the place of a removed break: "one\r\ntwo" becomes "onetwo".
std::string withoutLineBreaks(std::string text) {
    std::erase(text, '\n');
    std::erase(text, '\r');
    return text;
}

}  // namespace

std::shared_ptr<PlaneItemDialog> PlaneItemDialog::create(EquipSlot tab) { return engine::make<PlaneItemDialog>(tab); }

void PlaneItemDialog::onEnter() {
    engine::Layer::onEnter();
    // root_ doubles as the built flag, so entering a scene again does not stack a second layout.
    if (root_) return;
    build();
}

void PlaneItemDialog::build() {
    root_ = engine::ui::loadLayout(GAME_UI::N_ZHUANGBEIXX_DIALOG_UI);
    if (!root_) return;
    const engine::Size screen = engine::Director::instance().getVisibleSize();
    root_->setContentSize(screen);
    addChild(root_);
    panel_ = ScreenWidgets::find(root_.get(), "Image_11");
    if (panel_) {
        panel_->setPosition(screen.width / 2, screen.height / 2);
        panel_->setScale(0.1);
        panel_->runAction(engine::ScaleTo::create(kPopSeconds, 1.0));
    }
    onButton("Button_1", [] {});
    // tab_ is read at the press, so this opens for the tab shown then, not for the one the dialog
    // was created with.
    onButton("Button_2", [this] { MyApp::enterConsolidateScene(tab_); });
    onButton("Button_3", [this] { MyApp::enterUpgradeScene(tab_); });
    onButton("Button_4", [this] {
        if (engine::Scene* scene = engine::Director::instance().getRunningScene())
            scene->addChild(EquipmentLayer::create(tab_), EquipmentLayer::kZOrder);
    });
    for (const TabButton& tab : kTabs) {
        engine::ui::Widget* button = ScreenWidgets::find(root_.get(), tab.name);
        if (!button) continue;
        const EquipSlot slot = tab.slot;
        // Tabs do not go through onButton, because that would close the dialog after the switch.
        MenuWidgets::onPress(button, true, [this, slot] {
            PlaneLayer::takeDownGuide();
            selectTab(slot);
        }, [this] { return !closing_; });
    }
    selectTab(tab_);
    // The delay of 0.25 s outlasts the 0.2 s pop, so the panel has reached full scale before
    // showGuide measures the button.
    scheduleOnce("guide", kGuideDelaySeconds, [this] { showGuide(); });
}

// The buttons that lead away close the dialog after their action; each acts once.
void PlaneItemDialog::onButton(const char* name, std::function<void()> action) {
    MenuWidgets::onPress(ScreenWidgets::find(root_.get(), name), true, [this, action = std::move(action)] {
        PlaneLayer::takeDownGuide();
        action();
        close();
    }, [this] { return !closing_; });
}

void PlaneItemDialog::selectTab(EquipSlot tab) {
    tab_ = tab;
    for (const TabButton& t : kTabs)
        if (auto* button = ScreenWidgets::find(root_.get(), t.name)) button->setHighlighted(t.slot == tab);
    fill();
}

void PlaneItemDialog::fill() {
    const EquipmentData item = inventory::slotView(tab_);
    const auto setText = [this](const char* name, const std::string& text) {
        if (auto* label = ScreenWidgets::find<engine::ui::Text>(root_.get(), name)) label->setString(text);
    };
    setText("Label_16_0", item.name);
    setText("Label_16", GoodsRow::levelText(item.level, item.maxLevel));
    // A quality of 3 shows entries 0, 1 and 2 and hides 3 and 4. The hiding matters too, since the
    // previous tab's item may have had more stars.
    for (size_t i = 0; i < kStars.size(); ++i)
        if (auto* star = ScreenWidgets::find(root_.get(), kStars[i]))
            star->setVisible(static_cast<int>(i) < item.quality);
    const int propID = GoodsIcon::propIdOfEquipment(item.id);
    if (auto* icon = ScreenWidgets::find<engine::ui::ImageView>(root_.get(), "Image_15")) {
        // fill runs again on each tab switch; without this the new picture would be drawn over the
        // old one.
        icon->removeAllChildren();
        GoodsIcon::drawGoodsIcon(icon, propID, GoodsIcon::ShadowPlace::Behind);
    }
    setText("Label_27_0_1_2_0_1", GoodsIcon::artOf(propID).caption);
    const bool armor = tab_ == EquipSlot::Armor;
    setText("Label_18_0_1_2_0_2", armor ? "生命" : "攻击");
    setText("Label_27_0_1_2_0", GoodsRow::formatWhole(armor ? "%d" : "%d/s", item.attack));
    const bool skill = item.skill.has_value();
    setText("Label_27_2_3_0_0", skill ? item.skill->skillName + " Lv. " + std::to_string(item.skill->skillLevel) : "无");
    // Without a skill the description label keeps the previous tab's text, so it has to be hidden
    // and not just left unfilled.
    for (const char* name : {"Label_27_2_3_0", "Label_18_0_1_2_0"})
        if (auto* w = ScreenWidgets::find(root_.get(), name)) w->setVisible(skill);
    if (skill) setText("Label_27_2_3_0", withoutLineBreaks(item.skill->description));
}

void PlaneItemDialog::close() {
    if (closing_) return;
    closing_ = true;
    // A spotlight due after the close began would point at a vanishing button and hold the tutorial.
    unschedule("guide");
    auto remove = engine::RemoveSelf::create();
    // With no panel to shrink, the layer removes itself through an action of its own.
    if (!panel_) {
        runAction(remove);
        return;
    }
    // The sequence runs on the panel, so its last step calls removeFromParent on the dialog; a
    // RemoveSelf here would take away the panel alone.
    panel_->runAction(engine::Sequence::create(engine::ScaleTo::create(kPopSeconds, 0.1),
                                               engine::Call::create([this] { removeFromParent(); })));
}

void PlaneItemDialog::showGuide() {
    if (closing_ || readStoredKey(STORED_KEY::CONSOLIDATE_PROGRESS) != 1) return;
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    engine::ui::Widget* button = ScreenWidgets::find(root_.get(), "Button_2");
    if (!scene || !button) return;
    auto guide = GuidLayer::create();
    // Sharing the page's tag lets PlaneLayer::takeDownGuide find this spotlight as well, whichever
    // button is pressed.
    scene->addChild(guide, PlaneLayer::kGuideZ, PlaneLayer::kGuideTag);
    const engine::Vec2 centre = button->getParent()->toWorld(button->getPosition());
    guide->showGuideLayer(centre, button->getScaledSize(), GuideTip{GuideTipDir::Top, 130, GAME_GUIDE_TEXT::TEXT_15});
    MyApp::gIsGuiding = true;
}
