#pragma once
// The touch ripples of the hub: a short ring animation wherever a touch begins. The layer claims every
// touch but never swallows one, so the controls below still get it. A touch while a ripple plays moves
// that ripple to the new point; the animation runs on from where it was.
#include <memory>

#include "engine/Scene.h"
#include "engine/Sprite.h"

class TouchEffectLayer : public engine::Layer {
public:
    static constexpr const char* kAnimationName = "toucheffect";
    static constexpr double kFrameSeconds = 1.0 / 7.0;

    static std::shared_ptr<TouchEffectLayer> create();
    TouchEffectLayer();

    void onEnter() override;

    engine::Sprite* ripple() const { return ripple_.get(); }
    bool isPlaying() const { return playing_; }

private:
    void onTouch(engine::Vec2 worldPoint);

    engine::SpritePtr ripple_;
    bool playing_ = false;
    bool listening_ = false;
};
