// What the battle layer shows over the fight: the short banners of a power-up, the floating texts of a
// bomb or a shield, and the victory and defeat banners.
#include "AudioUtil.h"
#include "app/layers/battle/BattleSprites.h"
#include "app/layers/battle/MainLayer.h"
#include "config.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/SpriteFrameCache.h"

using engine::Call;
using engine::Delay;
using engine::FadeIn;
using engine::FadeOut;
using engine::MoveBy;
using engine::MoveTo;
using engine::RemoveSelf;
using engine::RotateTo;
using engine::ScaleTo;
using engine::Sequence;
using engine::Spawn;

namespace {

// A banner part at the plane, removed at the end of its motion.
void addBannerPart(engine::Node& layer, const char* frame, engine::Vec2 at, engine::FiniteActionPtr motion,
                   double scale = 1, double rotation = 0) {
    // The part is a child of the layer, not of the plane, so it stays where the plane was when the
    // banner began. The motion must be finite, since the sprite is removed only after it.
    auto sprite = battleSprite(frame);
    sprite->setPosition(at);
    sprite->setScale(scale);
    sprite->setRotation(rotation);
    layer.addChild(sprite, MainLayer::kFloatZ);
    sprite->runAction(Sequence::create(std::move(motion), RemoveSelf::create()));
}

// The layer of the victory or defeat banner, its sheet loaded.
engine::NodePtr addEndBanner(engine::Node& battle) {
    // Both end banners call this before they make their sprites, so the sheet is in the cache by
    // then.
    engine::SpriteFrameCache::instance().loadSheet(GAME_IMAGE::GAME_OVER_FILE);
    auto banner = engine::Layer::create();
    battle.addChild(banner, MainLayer::kBannerZ);
    return banner;
}

engine::FiniteActionPtr glowInOut() { return Sequence::create(FadeIn::create(0.2), FadeOut::create(0.2)); }

}  // namespace

// The plane's position is read once, so all parts of a banner line up even though the plane flies
// on. The parts run and remove themselves independently, and two banners taken in quick succession
// overlap.
void MainLayer::showPickupBanner(PickupBanner banner) {
    const engine::Vec2 p = plane_->getPosition();
    switch (banner) {
        case PickupBanner::Rampage: {
            addBannerPart(*this, "baozou glow.png", p, glowInOut());
            // The halves stand 22 px to either side of the plane, at 178 and 222 for a plane at x
            // 200. They shrink from 1.2 to 0.8, hold, then grow to 1.5 while fading: 0.7 s in all,
            // against 0.4 s for the glow.
            for (const auto& [frame, dx] : {std::pair{"bao.png", -22.0}, std::pair{"zou.png", 22.0}})
                addBannerPart(*this, frame, {p.x + dx, p.y},
                              Sequence::create(ScaleTo::create(0.2, 0.8), Delay::create(0.3),
                                               Spawn::create(ScaleTo::create(0.2, 1.5), FadeOut::create(0.2))),
                              1.2);
            break;
        }
        case PickupBanner::LevelUp: {
            addBannerPart(*this, "shengji glow.png", {p.x, p.y - 35}, glowInOut());
            // The side mirrors the motion. With the plane at (200, 300), the left half starts at
            // (160, 280) turned by -30 degrees and ends upright at (177, 300). The turn is over
            // after 0.2 s but the move takes 0.5 s, so the hold starts only after the move.
            for (const auto& [frame, side] : {std::pair{"shengji.png", -1.0}, std::pair{"zhuangbei.png", 1.0}})
                addBannerPart(*this, frame, {p.x + 40 * side, p.y - 20},
                              Sequence::create(Spawn::create(RotateTo::create(0.2, 0),
                                                             MoveTo::create(0.5, {p.x + 23 * side, p.y})),
                                               Delay::create(0.3),
                                               Spawn::create(MoveBy::create(0.2, {0, 10}), FadeOut::create(0.2))),
                              1, 30 * side);
            break;
        }
        case PickupBanner::HitPoints: {
            // The glow fades in the opposite order to the words: it is out while they stand, and
            // comes back as they go.
            addBannerPart(*this, "green point.png", p,
                          Sequence::create(FadeOut::create(0.2), Delay::create(0.3), FadeIn::create(0.2)));
            for (const auto& [frame, dx] : {std::pair{"shengming.png", -38.0}, std::pair{"huifu.png", 38.0}})
                addBannerPart(*this, frame, {p.x + dx, p.y},
                              Sequence::create(FadeIn::create(0.2), Delay::create(0.3), FadeOut::create(0.2)));
            break;
        }
        case PickupBanner::Shield: {
            addBannerPart(*this, "green point.png", {p.x, p.y - 35}, glowInOut());
            // Each half starts 68 px out and slides 30 px inwards, stopping 38 px from the plane.
            // The last scaling keeps the width and takes the height to 0, so the words close like
            // a shutter.
            for (const auto& [frame, side] : {std::pair{"guangneng.png", -1.0}, std::pair{"hudun.png", 1.0}})
                addBannerPart(*this, frame, {p.x + 68 * side, p.y},
                              Sequence::create(MoveBy::create(0.2, {-30 * side, 0}), Delay::create(0.3),
                                               ScaleTo::create(0.2, 1, 0)));
            break;
        }
    }
}

// Rises 50 px in half a second and only then fades, so it is gone after 0.7 s.
void MainLayer::showFloatText(const char* frame) {
    addBannerPart(*this, frame, plane_->getPosition(),
                  Sequence::create(MoveBy::create(0.5, {0, 50}), FadeOut::create(0.2)));
}

void MainLayer::showVictory() {
    // Set before anything else, so a showDefeat that comes later returns at once and the battle
    // keeps a single outcome.
    victoryShown_ = true;
    plane_->freeze();
    // A plane frozen in its blink or its shake comes to rest whole and in place.
    plane_->node()->setOpacity(255);
    if (engine::Scene* scene = engine::Director::instance().getRunningScene()) scene->setPositionX(0);
    const engine::Size screen = engine::Director::instance().getVisibleSize();
    const engine::Vec2 centre{screen.width / 2, screen.height / 2};
    const engine::Vec2 top{centre.x, centre.y + 100};
    engine::NodePtr banner = addEndBanner(*this);
    auto text1 = battleSprite("game_over_win_text1.png");
    // The two texts start beyond opposite edges and meet around the centre. On a screen 480 wide,
    // the left one goes from -100 to 140 and the right one from 580 to 340, dropping 100 px on the
    // way.
    text1->setPosition(-100, top.y);
    banner->addChild(text1, 3);
    text1->runAction(MoveTo::create(0.3, {centre.x - 100, centre.y}));
    auto text2 = battleSprite("game_over_win_text2.png");
    text2->setPosition(screen.width + 100, top.y);
    banner->addChild(text2, 3);
    text2->runAction(MoveTo::create(0.3, {centre.x + 100, centre.y}));

    engine::Node* bannerNode = banner.get();
    // The delay equals the texts' flight, so the rest appears as they arrive. The raw pointer
    // holds because the action runs on the banner itself.
    banner->runAction(Sequence::create(Delay::create(0.3), Call::create([bannerNode, top] {
        auto background = battleSprite("game_over_win_bg.png");
        background->setPosition(top);
        bannerNode->addChild(background, 2);
        auto light = battleSprite("game_over_win_light.png");
        light->setPosition(top);
        bannerNode->addChild(light, 1);
        // The light turns its two rotation-skew angles on their own, a flip that never leaves its circle.
        light->runAction(engine::Forever::create(
            Sequence::create(RotateTo::create(0.5, 0, 180), RotateTo::create(0.5, 180, 360))));
        for (const double side : {-1.0, 1.0}) {
            auto wing = battleSprite("game_over_win_wing.png");
            // Each wing is anchored at its inner lower corner, so both hinge on the same point and
            // swing 20 degrees to opposite sides. One picture serves for both, flipped for the
            // right.
            wing->setAnchorPoint({side < 0 ? 1.0 : 0.0, 0});
            wing->setFlippedX(side > 0);
            wing->setPosition(top);
            bannerNode->addChild(wing, 0);
            wing->runAction(RotateTo::create(0.3, 20 * side));
        }
    })));

    // The banner stays 2.5 s and blinks out; the plane then waits, flies off the top, and the hub follows.
    banner->runAction(Sequence::create(
        Delay::create(2.5), engine::Blink::create(0.5, 2), Call::create([this, screen] {
            engine::NodePtr plane = plane_->node();
            plane->runAction(Sequence::create(
                Delay::create(0.5), Call::create([] { AudioUtil::playEffect(GAME_SOUND::FLYAWAY_EFFECT); }),
                MoveTo::create(1, {plane->getPositionX(), screen.height + 200}), Call::create([this] {
                    // The hit points left are given as a percentage of those at the start: 150 of
                    // 300 gives 50.
                    leaveBattle({plane_->hp() / startHp_ * 100, diamondCount_, level_.levelId});
                })));
        }),
        RemoveSelf::create()));
}

void MainLayer::showDefeat() {
    // A second call would stack another banner and leave the battle twice, and a defeat must not
    // override a victory already shown.
    if (defeatShown_ || victoryShown_) return;
    defeatShown_ = true;
    const engine::Size screen = engine::Director::instance().getVisibleSize();
    const engine::Vec2 centre{screen.width / 2, screen.height / 2};
    const engine::Vec2 top{centre.x, centre.y + 100};
    engine::NodePtr banner = addEndBanner(*this);
    auto text = battleSprite("game_over_lose_text.png");
    text->setPosition(top);
    banner->addChild(text, 2);
    text->runAction(MoveTo::create(1, {centre.x, centre.y - 50}));
    auto background = battleSprite("game_over_lose_bg.png");
    background->setPosition(top);
    banner->addChild(background, 1);
    for (const double side : {-1.0, 1.0}) {
        auto wing = battleSprite("game_over_lose_wing.png");
        // These wings hinge at their inner upper corner, start turned by 30 degrees to opposite
        // sides and settle level within a second.
        wing->setAnchorPoint({side < 0 ? 1.0 : 0.0, 1});
        wing->setFlippedX(side > 0);
        wing->setPosition(top);
        wing->setRotation(-30 * side);
        banner->addChild(wing, 0);
        wing->runAction(RotateTo::create(1, 0));
    }
    // The battle is left after 1.2 s. The result carries 0 percent, no diamonds whatever was
    // collected, and no level id, where a victory passes the level's own.
    banner->runAction(Sequence::create(Delay::create(0.7), engine::Blink::create(0.5, 2),
                                       Call::create([this] { leaveBattle({0, 0, std::nullopt}); })));
}
