/*
 * Builds a boxed message, centres it on the running scene and hands its whole life to one action
 * sequence. No state is kept between calls, so several boxes can be up at once and each removes
 * itself.
 */
#include "app/layers/common/Toast.h"

#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/NineSliceSprite.h"

namespace Toast {
namespace {

constexpr const char* kBoxPicture = "res/cui/newui/gongyongtishixiao.png";
constexpr engine::Rect kBoxSourceRect{0, 0, 101, 91};
constexpr engine::Rect kBoxCapInsets{10, 0, 10, 70};
constexpr engine::Size kBoxSize{400, 90};
constexpr double kFontSize = 30;

engine::NodePtr makeBox(std::string_view text) {
    auto box = engine::NineSliceSprite::create(kBoxPicture, kBoxSourceRect, kBoxCapInsets);
    box->setPreferredSize(kBoxSize);
    box->setAnchorPoint({0.5, 0.5});
    box->setName(kNodeName);
    auto label = engine::Label::create(text, kFontSize);
    label->setAnchorPoint({0.5, 0.5});
    // The label is centred in the box's own coordinates, at (200, 45) for a box of 400 x 90.
    label->setPosition(kBoxSize.width / 2, kBoxSize.height / 2);
    box->addChild(label);
    return box;
}

}  // namespace

engine::NodePtr show(std::string_view text, double seconds) {
    engine::Director& director = engine::Director::instance();
    engine::Scene* scene = director.getRunningScene();
    // Without a scene there is nothing to hold the box, so callers must be ready for null.
    if (!scene) {
        engine::logError("a toast was shown with no scene running");
        return nullptr;
    }
    engine::NodePtr box = makeBox(text);
    engine::Size screen = director.getVisibleSize();
    box->setPosition(screen.width / 2, screen.height / 2);
    // From here the sequence runs: with the default wait the box leaves the scene after 1.5 + 1 =
    // 2.5 s, even if the caller still holds the pointer.
    scene->addChild(box, kZOrder);
    // The text fades with its box: opacity cascades to the label.
    box->runAction(engine::Sequence::create(
        engine::Delay::create(seconds),
        engine::Spawn::create(engine::MoveBy::create(kRiseSeconds, {0, kRisePixels}),
                              engine::FadeOut::create(kRiseSeconds)),
        engine::RemoveSelf::create()));
    return box;
}

}  // namespace Toast
