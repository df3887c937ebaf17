/*
 * Builds the whole warning in the constructor as four sweeping rows and a blinking centre, each a
 * child layer with its own timed actions. Nothing drives it afterwards: the actions run side by
 * side, and a last one on the layer itself removes it.
 */
#include "app/layers/battle/WarningLayer.h"

#include "AudioUtil.h"
#include "app/layers/battle/BattleSprites.h"
#include "config.h"
#include "engine/Actions.h"

using engine::Delay;
using engine::FadeIn;
using engine::FadeOut;
using engine::Sequence;

namespace {

constexpr double kSweepSeconds = 3.5;
// The fade starts at 3 s and takes 0.5 s, so a row is gone just as its sweep ends at 3.5 s.
constexpr double kFadeAfter = 3;
constexpr double kFadeSeconds = 0.5;

// One sweeping row: the group moves as a whole and fades out as a whole, so the sprites need no actions.
engine::NodePtr sweepingRow(const char* frame, int count, double rotation, engine::Vec2 (*place)(int i),
                            engine::Vec2 sweep) {
    auto row = engine::Layer::create();
    for (int i = 1; i <= count; ++i) {
        auto sprite = battleSprite(frame);
        sprite->setRotation(rotation);
        sprite->setPosition(place(i));
        row->addChild(sprite);
    }
    row->runAction(engine::MoveBy::create(kSweepSeconds, sweep));
    row->runAction(Sequence::create(Delay::create(kFadeAfter), FadeOut::create(kFadeSeconds)));
    return row;
}

engine::FiniteActionPtr blinkThrice() {
    return engine::Repeat::create(Sequence::create(FadeIn::create(0.5), FadeOut::create(0.5)), 3);
}

engine::NodePtr centre() {
    auto group = engine::Layer::create();
    for (const double x : {100.0, 540.0}) {
        auto sign = battleSprite("warning_img.png");
        sign->setPosition(x, 500);
        // Starts invisible so that nothing shows before the first fade-in.
        sign->setOpacity(0);
        group->addChild(sign);
        sign->runAction(Sequence::create(FadeIn::create(1), Delay::create(2), FadeOut::create(0.5)));
    }
    auto white = battleSprite("warning_white.png");
    white->setPosition(320, 500);
    white->setOpacity(0);
    group->addChild(white);
    white->runAction(blinkThrice());
    auto black = battleSprite("warning_black.png");
    black->setPosition(320, 500);
    black->setOpacity(0);
    group->addChild(black);
    // Half a second behind the white picture, which is half of one blink: black fades in while
    // white fades out. It ends at 3.5 s, with the signs.
    black->runAction(Sequence::create(Delay::create(0.5), blinkThrice()));
    return group;
}

}  // namespace

WarningLayer::WarningLayer() {
    AudioUtil::playEffect(GAME_SOUND::WARNING_EFFECT);
    addChild(sweepingRow("warning_arrow.png", kArrows, 180, [](int i) { return engine::Vec2(640 + 35 * i, 650); },
                         {-2560, 0}));
    // The signs start at x 640, 940, 1240 and 1540 and end at -320, -20, 280 and 580. The lower
    // row mirrors this, from 0 to -900 moving right.
    addChild(sweepingRow("warning_e.png", kSigns, 0, [](int i) { return engine::Vec2(640 + 300 * (i - 1), 600); },
                         {-960, 0}));
    addChild(centre());
    addChild(sweepingRow("warning_c.png", kSigns, 0, [](int i) { return engine::Vec2(-300 * (i - 1), 400); },
                         {960, 0}));
    addChild(sweepingRow("warning_arrow.png", kArrows, 0, [](int i) { return engine::Vec2(-35 * i, 350); },
                         {2560, 0}));
    // Must outlast the 3.5 s animations above, since removal takes all rows along.
    runAction(Sequence::create(Delay::create(kSeconds), engine::RemoveSelf::create()));
}

std::shared_ptr<WarningLayer> WarningLayer::create() { return engine::make<WarningLayer>(); }
