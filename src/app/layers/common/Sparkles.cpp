#include "app/layers/common/Sparkles.h"

#include "engine/Actions.h"
#include "engine/Random.h"

namespace {

constexpr double kPhaseSeconds = 0.3, kPhaseTurn = 180;
// A sparkle lasts 0.6 s and the tip pops one a second at most on each holder: two are plenty.
constexpr size_t kRoomFor = 2;

// A whole number from lo to hi; the middle of the range when the art is too small to hold one.
int randomWithin(double lo, double hi) {
    if (hi < lo) return static_cast<int>((lo + hi) / 2);
    return static_cast<int>(engine::globalRandom().randInt(static_cast<int64_t>(lo), static_cast<int64_t>(hi)));
}

}  // namespace

Sparkles::Sparkles(engine::Node* holder, std::string frame, double maxScale, double margin)
    : holder_(holder), frame_(std::move(frame)), maxScale_(maxScale), margin_(margin) {
    sparkles_.reserve(kRoomFor);
}

Sparkles::Sparkle* Sparkles::add() {
    if (!holder_) return nullptr;
    auto sprite = engine::Sprite::createWithSpriteFrameName(frame_);
    if (!sprite) return nullptr;
    sprite->setVisible(false);
    holder_->addChild(sprite);
    auto life = engine::Sequence::create(
        engine::Spawn::create(engine::ScaleTo::create(kPhaseSeconds, maxScale_), engine::RotateBy::create(kPhaseSeconds, kPhaseTurn)),
        engine::Spawn::create(engine::ScaleTo::create(kPhaseSeconds, 0), engine::RotateBy::create(kPhaseSeconds, kPhaseTurn)),
        engine::Hide::create());
    sparkles_.push_back({std::move(sprite), std::move(life)});
    return &sparkles_.back();
}

Sparkles::Sparkle* Sparkles::idle() {
    for (Sparkle& s : sparkles_)
        if (!s.sprite->isVisible()) return &s;
    return add();
}

void Sparkles::pop() {
    Sparkle* s = idle();
    if (!s) return;
    const double width = holder_->getContentSize().width;
    s->sprite->setPosition(randomWithin(margin_, width - margin_), randomWithin(margin_, width - margin_));
    s->sprite->setScale(0);
    s->sprite->setRotation(0);
    s->sprite->setVisible(true);
    s->sprite->runAction(s->life);
}
