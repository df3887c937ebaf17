/*
 * Builds a five-page plane showcase from a layout and keeps its texts, titles and firing demos in
 * step with the page shown. onEnter builds it, and from then on page turns go through refreshPage,
 * which stores the page view's index in remembered_. The arrow buttons, the frame update and the
 * purchase all read the page from there. Indices run from 0 to 4 and tags from 1 to 5, with planes
 * on tags 2 to 4 and one slot of demos_ for each. onExit takes the pages down before the demos
 * they draw from.
 */
#include "app/layers/menus/PlaneShowLayer.h"

#include <string>

#include "AudioUtil.h"
#include "app/MyApp.h"
#include "app/layers/common/BackKey.h"
#include "app/layers/common/GoodsIcon.h"
#include "app/layers/common/GoodsRow.h"
#include "app/layers/common/MenuWidgets.h"
#include "app/layers/common/ScreenWidgets.h"
#include "app/layers/common/SoundSwitch.h"
#include "app/layers/common/Toast.h"
#include "app/tables/Booking.h"
#include "app/layers/common/TopLayer.h"
#include "app/tables/dataPlayer.h"
#include "app/tables/dataProp.h"
#include "app/tables/dataUser.h"
#include "app/tables/improvement.h"
#include "app/tables/inventory.h"
#include "config.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Log.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/BitmapText.h"

namespace {

using ScreenWidgets::find;
using ScreenWidgets::setText;

constexpr int kFirstPlanePage = 2;
constexpr int kLastPlanePage = 4;
// The first plane is won in levels, never sold.
constexpr int kLevelDropPlane = 1;
constexpr std::array<const char*, 5> kStars{"Image_108", "Image_108_0", "Image_108_0_1", "Image_108_0_1_2",
                                            "Image_108_0_1_2_3"};
// Where the price text sits in the button: centred alone, or beside the star-diamond mark.
constexpr double kFromLevelsX = 93;
constexpr double kPriceX = 122;
constexpr double kSkillLevelX = 350;

// Each plane's title: where it stands at the left of the page view, and its size.
struct TitlePlace {
    double x, scaleX, scaleY;
};
// Indexed by page tag minus kFirstPlanePage, so it needs one entry per plane page.
constexpr std::array<TitlePlace, 3> kTitles{{{60, 0.85, 0.85}, {60, 0.75, 0.75}, {50, 0.7, 1}}};

// The node name under which buildPages stores a title and showTitle finds it again, so both must
// go through here. Tag 2 gives zhangji1.
std::string titleName(int pageTag) { return "zhangji" + std::to_string(pageTag - 1); }

bool isPlanePage(int pageTag) { return pageTag >= kFirstPlanePage && pageTag <= kLastPlanePage; }

void setX(engine::Node* node, double x) {
    if (node) node->setPosition(x, node->getPosition().y);
}

void sway(engine::Node* button, double by) {
    if (!button) return;
    // The two moves are relative and cancel out, so the button is back at its place after each 0.6
    // s however long it sways.
    button->runAction(engine::Forever::create(
        engine::Sequence::create(engine::MoveBy::create(0.3, {by, 0}), engine::MoveBy::create(0.3, {-by, 0}))));
}

}  // namespace

PlaneShowLayer::PlaneShowLayer(int page) : openingPage_(page == 0 ? kFirstPlanePage : kLastPlanePage) {
    engine::SpriteFrameCache::instance().loadSheet(GAME_IMAGE::ZHANSHI_FILE, GAME_IMAGE::ZHANSHI_IMG);
}

PlaneShowLayer::~PlaneShowLayer() = default;

std::shared_ptr<PlaneShowLayer> PlaneShowLayer::create(int page) { return engine::make<PlaneShowLayer>(page); }

std::optional<int> PlaneShowLayer::planeOfPage(int pageTag) {
    if (!isPlanePage(pageTag)) return std::nullopt;
    // Tags 2, 3 and 4 give the planes 1, 4 and 7.
    return 3 * (pageTag - kFirstPlanePage) + 1;
}

void PlaneShowLayer::onEnter() {
    engine::Layer::onEnter();
    if (built_) return;
    built_ = true;
    onBackKey(this, [] { MyApp::enterIndexScene(); });
    buildLayout();
    // buildPages and wireButtons use pageView_ and root_ unchecked, so a layout that did not load
    // ends the setup here, with the back key already working as a way out.
    if (!pageView_) return;
    buildPages();
    wireButtons();
    // At once, so the first refresh already sees the opening page.
    pageView_->setCurrentPageIndex(static_cast<size_t>(openingPage_ - 1));
    // remembered_ starts at 0 while the opening index is 1 or 3, so this call is not mistaken for
    // a repeat. Should setting the index have triggered the turning callback already, it returns
    // at once.
    refreshPage();
    scheduleOnce("demoStart", kDemoDelaySeconds, [this] {
        scheduleUpdate([this](double) {
            // The slot is looked up anew in each frame, so a page turn switches the running demo
            // by itself and the demos of the other pages stand still.
            if (auto* demo = demoSlot(currentPageTag()); demo && *demo) (*demo)->update();
        });
    });
}

void PlaneShowLayer::onExit() {
    unscheduleUpdate();
    // The pages go first: their bullet batches draw from the demos' bullet arrays.
    if (pageView_) pageView_->removeAllPages();
    for (auto& demo : demos_) demo.reset();
    engine::SpriteFrameCache::instance().removeSpriteFramesFromFile(GAME_IMAGE::ZHANSHI_FILE);
    engine::TextureCache::instance().removeTextureForKey(GAME_IMAGE::ZHANSHI_IMG);
    engine::Layer::onExit();
}

void PlaneShowLayer::buildLayout() {
    root_ = engine::ui::loadLayout(GAME_UI::N_PLANE_SHOW_UI);
    if (!root_) return;
    // The screen hangs from the top bar; a taller screen leaves more room below.
    root_->setPosition(0, engine::Director::instance().getVisibleSize().height - root_->getContentSize().height);
    addChild(root_);
    auto* panel = find(root_.get(), "Panel_40");
    titleHolder_ = find(panel, "Image_35");
    pageView_ = find<engine::ui::PageView>(titleHolder_, "PageView_25");
    if (!pageView_) return;
    pageView_->onPageTurning([this](engine::ui::PageView*) { refreshPage(); });
    if (auto* holder = find(root_.get(), "Image_17")) {
        // The first picture is only a start; showPlane swaps the frame for the page's plane. If
        // the sprite cannot be made, planePicture_ stays null and showPlane skips it.
        planePicture_ = engine::Sprite::createWithSpriteFrameName(EQUIMENT_PLANE_IMG[0]);
        if (planePicture_) {
            planePicture_->setPosition(holder->getContentSize().width / 2, holder->getContentSize().height / 2);
            holder->addChild(planePicture_);
        }
    }
    if (auto* hidden = find(root_.get(), "Button_5")) hidden->setVisible(false);
    // With no stored choice the music counts as switched on.
    soundOn_ = AudioUtil::isBgm().value_or(true);
    showSoundSwitch();
}

void PlaneShowLayer::buildPages() {
    const engine::Size size = pageView_->getContentSize();
    // Pages are added in tag order, so the page with tag t sits at index t - 1. currentPageTag
    // depends on that.
    for (int tag = 1; tag <= kPageCount; ++tag) {
        auto page = engine::ui::Layout::create();
        page->setContentSize(size);
        page->setTag(tag);
        pageView_->addPage(page);
        if (!isPlanePage(tag)) continue;
        PlayerPtr plane = showPlayer(tag - 1);
        plane->setScale(kPreviewScale);
        plane->setPosition(0.6 * size.width + 50, 0.2 * size.height + 70);
        // The plane must join the page before its demo is made, because the PlaneDemo constructor
        // adds the bullet batch to the plane's parent. Without a parent the batch would hang
        // nowhere, and the lookup by kBulletTag below would find nothing.
        page->addChild(plane, 0, kPreviewTag);
        demos_[static_cast<size_t>(tag - kFirstPlanePage)].emplace(plane, kDemoStepSeconds, kBulletTag);
        // The bullets fly under the plane.
        if (engine::Node* bullets = page->getChildByTag(kBulletTag)) bullets->setLocalZOrder(kBulletZ);

        const TitlePlace& place = kTitles[static_cast<size_t>(tag - kFirstPlanePage)];
        auto title = engine::Sprite::createWithSpriteFrameName("xxxxzhanji" + std::to_string(tag - 1) + ".png");
        // By now the plane and its demo are in place, so a missing title picture costs the page
        // its title and nothing else.
        if (!title || !titleHolder_) continue;
        title->setName(titleName(tag));
        title->setVisible(false);
        title->setAnchorPoint({0, 0.5});
        title->setPosition(place.x, 0.65 * size.height);
        title->setScale(place.scaleX, place.scaleY);
        // Titles belong to the holder and not to their pages, so they do not scroll along;
        // showTitle fades them in and out in place.
        titleHolder_->addChild(title);
    }
}

void PlaneShowLayer::wireButtons() {
    MenuWidgets::onPress(find(root_.get(), "Button_1"), true, [this] { pressGetOrBuy(); });
    MenuWidgets::onPress(find(root_.get(), "Button_2"), true, [this] { toggleSound(); });
    MenuWidgets::onPress(find(root_.get(), "Button_3"), true, [this] {
        // At index 0 the subtraction would give -1, which the cast to size_t turns into a huge
        // page number.
        if (remembered_ > 0) pageView_->scrollToPage(static_cast<size_t>(remembered_ - 1));
    });
    MenuWidgets::onPress(find(root_.get(), "Button_4"), true, [this] {
        // From the third plane, index 3, this scrolls to the empty page at index 4, where
        // refreshPage leaves for the main menu.
        pageView_->scrollToPage(static_cast<size_t>(remembered_ + 1));
    });
    auto* back = find(root_.get(), "Button_3");
    auto* next = find(root_.get(), "Button_4");
    sway(back, 10);
    sway(next, -10);
}

void PlaneShowLayer::refreshPage() {
    const int index = static_cast<int>(pageView_->getCurrentPageIndex());
    // A turning event that ends on the same page stops here; otherwise it would restart the
    // title's fade and the demo.
    if (index == remembered_) return;
    // Must be stored before currentPageTag is asked, since the tag is derived from it: index 2
    // gives tag 3, and so plane 4.
    remembered_ = index;
    const int tag = currentPageTag();
    const std::optional<int> id = planeOfPage(tag);
    if (!id) {
        MyApp::enterIndexLayer();
        return;
    }
    showTitle(tag);
    showPlane(*id);
    // The demo stood still while its page was hidden, so it is set back to fire level 1 rather
    // than carrying on mid-phase.
    if (auto* demo = demoSlot(tag); demo && *demo) (*demo)->restart();
}

void PlaneShowLayer::showTitle(int pageTag) {
    if (!titleHolder_) return;
    for (int tag = kFirstPlanePage; tag <= kLastPlanePage; ++tag) {
        engine::Node* title = titleHolder_->getChildByName(titleName(tag));
        if (!title) continue;
        // A title turned away from less than 0.3 s ago still has its Hide pending. Without this
        // stop, turning straight back would show the title and then hide it again.
        title->stopAllActions();
        if (tag == pageTag) {
            title->setVisible(true);
            title->setOpacity(0);
            title->runAction(engine::FadeTo::create(1, 255));
        } else {
            title->runAction(engine::Sequence::create(engine::FadeTo::create(0.3, 0), engine::Hide::create()));
        }
    }
}

void PlaneShowLayer::showPlane(int id) {
    const auto row = dataProp::getPlayerEquip(id);
    if (!row) {
        engine::logError("the showcase has no catalogue row for plane " + std::to_string(id));
        return;
    }
    engine::Node* root = root_.get();
    if (auto* frame = find<engine::ui::ImageView>(root, "Image_17"))
        frame->loadTexture(GoodsIcon::qualityFrame(row->quality), engine::ui::TextureResType::Plist);
    // Planes 1, 4 and 7 take pictures 0, 3 and 6. The remainder keeps the index within 0 to 8 for
    // higher ids as well.
    if (planePicture_) planePicture_->setSpriteFrame(EQUIMENT_PLANE_IMG[static_cast<size_t>((id - 1) % 9)]);
    setText(root, "Label_106", row->name);
    setText(root, "Label_107", "Lv." + std::to_string(row->buyLevel) + "/" + std::to_string(row->maxLevel),
            {139, 229, 255});
    setText(root, "Label_27_0_2_3_0", GoodsRow::formatWhole("%d/s", inventory::statAt(id, row->buyLevel)),
            {255, 222, 0});
    // star counts from 0, so a quality of 3 shows the first three stars and hides the other two.
    for (size_t star = 0; star < kStars.size(); ++star)
        if (auto* w = find(root, kStars[star])) w->setVisible(static_cast<int>(star) < row->quality);

    auto* price = find<engine::ui::BitmapText>(root, "BitmapLabel_118");
    const bool fromLevels = id == kLevelDropPlane;
    // One button serves all the planes, so text, position and mark are set for both cases at each
    // turn; whatever is left out would keep the value of the page before.
    if (price) {
        price->setString(fromLevels ? kFromLevelsText : std::to_string(row->pay));
        setX(price, fromLevels ? kFromLevelsX : kPriceX);
    }
    if (auto* mark = find(root, "Image_119")) mark->setVisible(!fromLevels);

    // A skillId of 0 means the plane has no skill. An id the skill table does not know ends up the
    // same way, with the placeholder name, blank texts and no caption.
    const auto skill = row->skillId != 0 ? dataPlayer::getSkill(row->skillId) : std::nullopt;
    setText(root, "Label_27_1_0", skill ? skill->skillName : "无");
    setText(root, "Label_27_0_0", skill ? "Lv." + std::to_string(skill->skillLevel) : " ", {229, 119, 0});
    if (skill) setX(find(root, "Label_27_0_0"), kSkillLevelX);
    setText(root, "Label_27_2_0", skill ? skill->description : " ");
    if (auto* caption = find(root, "Label_18_2")) caption->setVisible(skill.has_value());
    if (auto* hidden = find(root, "Label_18_1_0")) hidden->setVisible(false);
}

void PlaneShowLayer::pressGetOrBuy() {
    const std::optional<int> id = planeOfPage(currentPageTag());
    if (!id) return;
    if (*id == kLevelDropPlane) {
        MyApp::enterMapScene();
        return;
    }
    const auto row = dataProp::getPlayerEquip(*id);
    // Worked out before buying, against the balance the player pressed with. When the purchase
    // fails it tells the causes apart: with enough diamonds the not-saved notice appears, while at
    // a price of 100 and a balance of 80 this method shows no toast.
    const bool affordable = row && static_cast<double>(dataUser::getDiamond()) >= row->pay;
    if (!improvement::buyPlane(*id)) {
        if (affordable) Toast::show(dataUser::kNotSavedToast, dataUser::kNotSavedToastSeconds);
        return;
    }
    engine::Director::instance().getEventDispatcher().dispatchCustomEvent(TopLayer::kRefreshDiamondEvent);
    Toast::show(kBoughtToast, kToastSeconds);
    // Plane 1 has already returned above, so what is not plane 4 here is plane 7.
    MyApp::trackEvent(*id == 4 ? TRACK_EVENT_ID::EVENT_PLANE2 : TRACK_EVENT_ID::EVENT_PLANE3);
}

void PlaneShowLayer::toggleSound() {
    soundOn_ = !soundOn_;
    SoundSwitch::set(soundOn_);
    showSoundSwitch();
}

void PlaneShowLayer::showSoundSwitch() { SoundSwitch::show(find(root_.get(), "Button_2"), soundOn_); }

// Null means the page has no plane, while a slot without a value means its demo is not built yet
// or already dropped by onExit. Callers have to check both.
std::optional<PlaneDemo>* PlaneShowLayer::demoSlot(int pageTag) {
    return isPlanePage(pageTag) ? &demos_[static_cast<size_t>(pageTag - kFirstPlanePage)] : nullptr;
}

const PlaneDemo* PlaneShowLayer::demoOf(int pageTag) const {
    if (!isPlanePage(pageTag)) return nullptr;
    const auto& demo = demos_[static_cast<size_t>(pageTag - kFirstPlanePage)];
    // Outside callers get a single null for both cases, so they need no second check.
    return demo ? &*demo : nullptr;
}
