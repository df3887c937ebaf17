#pragma once
// The plane showcase: the three plane bodies the game offers, one per page of a page view between two
// empty pages. Each plane page shows its plane firing, its figures at the level it is sold at, its skill
// and one button: the first plane comes from levels (the button opens the world map), the other two are
// bought for star-diamonds, a new copy at every press the balance allows. Turning onto an empty page, or
// the back key, leaves for the main menu.
#include <array>
#include <memory>
#include <optional>

#include "app/layers/menus/PlaneDemo.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Widget.h"

class PlaneShowLayer : public engine::Layer {
public:
    static constexpr int kPageCount = 5;
    static constexpr int kPreviewTag = 1000;
    static constexpr int kBulletTag = 1001;
    static constexpr int kBulletZ = -1;
    static constexpr double kPreviewScale = 1.5;
    static constexpr double kDemoStepSeconds = 2;
    static constexpr double kDemoDelaySeconds = 0.5;
    static constexpr double kToastSeconds = 1.5;
    static constexpr const char* kBoughtToast = "购买成功";
    static constexpr const char* kFromLevelsText = "关卡掉落";

    // 0 opens on the first plane; any other value on the third.
    explicit PlaneShowLayer(int page);
    ~PlaneShowLayer() override;
    static std::shared_ptr<PlaneShowLayer> create(int page);

    void onEnter() override;
    void onExit() override;

    // The body shown on the page with that tag (2 to 4), or nothing for an empty page.
    static std::optional<int> planeOfPage(int pageTag);

    engine::ui::Widget* layoutRoot() const { return root_.get(); }
    engine::ui::PageView* pageView() const { return pageView_; }
    // The tag of the page the screen shows (1 to 5).
    int currentPageTag() const { return remembered_ + 1; }
    // The firing demo of a plane page, or null.
    const PlaneDemo* demoOf(int pageTag) const;

private:
    void buildLayout();
    void buildPages();
    void wireButtons();
    void refreshPage();
    void showTitle(int pageTag);
    void showPlane(int id);
    void pressGetOrBuy();
    void toggleSound();
    void showSoundSwitch();
    std::optional<PlaneDemo>* demoSlot(int pageTag);

    int openingPage_;
    int remembered_ = 0;
    bool soundOn_ = true;
    bool built_ = false;
    engine::ui::WidgetPtr root_;
    engine::ui::PageView* pageView_ = nullptr;
    engine::Node* titleHolder_ = nullptr;
    engine::SpritePtr planePicture_;
    // One demo per plane page (pages 2 to 4); only the shown page's demo runs.
    std::array<std::optional<PlaneDemo>, 3> demos_;
};
