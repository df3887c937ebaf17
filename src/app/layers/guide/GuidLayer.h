#pragma once
// The tutorial spotlight: the whole screen dims except a hole over one control, a frame rings the hole, an
// arrow bobs above it and, when asked, a bubble explains it. A touch inside the hole reaches what lies below
// (the guided control); every other touch is swallowed. A spotlight not shown yet swallows every touch, so
// the screen that adds one shows it at once.
//
// The screen that opens the spotlight adds it to the running scene above everything else, at a z-order and
// tag of its own, keeps MyApp::gIsGuiding, and removes the spotlight when the guided control is tapped.
#include <memory>
#include <optional>
#include <vector>

#include "app/layers/guide/GuideTip.h"
#include "engine/ClippingNode.h"
#include "engine/Event.h"
#include "engine/NineSliceSprite.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

class GuideLayer : public engine::Layer {
public:
    static constexpr engine::Color4B kDimColor{0, 0, 0, 110};
    // The frame is this much larger than the hole.
    static constexpr double kFrameExtraWidth = 44;
    static constexpr double kFrameExtraHeight = 42;
    static constexpr double kArrowBobPixels = 30;
    static constexpr double kArrowBobSeconds = 0.3;
    static constexpr double kTipWidth = 420;
    static constexpr double kTipTextWidth = 340;
    static constexpr const char* kTipFont = "res/guide/guidefont.fnt";

    GuideLayer();
    static std::shared_ptr<GuideLayer> create();

    // Claims (and so swallows) the touch unless the spotlight is shown and the touch lies in its hole.
    bool onTouchBegan(engine::Touch& touch);
    // Shows the spotlight with its hole centred on `pos` (screen coordinates) and as large as `size`; a tip
    // adds one more bubble beside the hole.
    void showGuideLayer(engine::Vec2 pos, engine::Size size, const std::optional<GuideTip>& tip = std::nullopt);

    engine::NineSliceSprite* getStencil() const { return stencil_.get(); }
    engine::ClippingNode* getClipper() const { return clipper_.get(); }
    engine::NineSliceSprite* getKuangSprite() const { return kuangSprite_.get(); }
    engine::Sprite* getArrowSprite() const { return arrowSprite_.get(); }
    // The bubbles added so far, oldest first.
    const std::vector<engine::NineSliceSpritePtr>& getTips() const { return tips_; }

private:
    void startArrowBob();
    void addTip(engine::Vec2 pos, engine::Size hole, const GuideTip& tip);
    void keepOnScreen(engine::Node& bubble, GuideTipDir dir) const;

    engine::NineSliceSpritePtr stencil_;
    engine::ClippingNodePtr clipper_;
    engine::NineSliceSpritePtr kuangSprite_;
    engine::SpritePtr arrowSprite_;
    std::vector<engine::NineSliceSpritePtr> tips_;
};

// The spotlight's module: GuidLayer::create() builds a hidden spotlight.
namespace GuidLayer {
inline std::shared_ptr<GuideLayer> create() { return GuideLayer::create(); }
}  // namespace GuidLayer
