/*
 * Draws a player's beam from pictures loaded in advance, cropped to the length the battle sets,
 * with an optional spark at its end. The model decides when the picture changes and how much of it
 * shows; update turns that into a crop and a spark position. setLength comes before update in a
 * frame, so that the redraw uses the new length.
 */
#include "app/sprites/Laser.h"

#include "engine/Actions.h"
#include "engine/Animate.h"
#include "engine/ShaderCache.h"
#include "engine/TextureCache.h"

namespace {

constexpr const char* kFolder = "res/player/laser/";

// An unlisted texture gives an empty stem, and addSpark then adds no spark.
std::string sparkOf(const std::string& texture) {
    if (texture == "l1" || texture == "l4" || texture == "l5") return "hit1";
    if (texture == "l2" || texture == "l6" || texture == "l7") return "hit2";
    if (texture == "l3" || texture == "l8" || texture == "l9") return "hit3";
    return {};
}

// Of the textures that have a spark, l1, l2 and l3 take the fallback of 2.5.
double sparkScaleX(const std::string& texture) {
    if (texture == "l4" || texture == "l6" || texture == "l8") return 0.7;
    if (texture == "l5" || texture == "l7" || texture == "l9") return 0.8;
    return 2.5;
}

engine::SpriteFramePtr fileFrame(const std::string& path) {
    auto texture = engine::TextureCache::instance().addImage(path);
    if (!texture) return nullptr;
    return engine::SpriteFrame::create(texture, engine::Rect(0, 0, texture->getContentSize().width, texture->getContentSize().height));
}

}  // namespace

void setGraySprite(engine::Sprite* sprite) {
    if (!sprite) return;
    sprite->setProgram(engine::ShaderCache::instance().get("gray", "res/cui/newui/gray.vsh", "res/cui/newui/gray.fsh"));
}

LaserPtr Laser::newLaser(const tables::PlayerLaser& record, const std::optional<tables::SkillRow>& skill) {
    return engine::make<Laser>(record, skill);
}

// Members are initialised in the order the class declares them: size_ reads picture_, and model_
// reads size_.height, so that declaration order must stay.
Laser::Laser(const tables::PlayerLaser& record, const std::optional<tables::SkillRow>& skill)
    : picture_(engine::Sprite::create(kFolder + record.texture + "_1.jpg")),
      size_(picture_->getContentSize()),
      model_(record.attack, record.quantity, size_.height, skill),
      skill_(skill) {
    setScaleX(record.scaleX);
    // The loop's pictures are loaded here, once: the beam changes picture every fifth frame.
    for (int i = 1; i <= model_.quantity; ++i)
        pictures_.push_back(
            engine::TextureCache::instance().addImage(kFolder + record.texture + "_" + std::to_string(i) + ".jpg"));
    // Anchored at the bottom middle, so a shorter crop still starts at the same point and gives
    // way at its far end.
    picture_->setAnchorPoint({0.5, 0});
    picture_->setPosition(record.x, record.y);
    setGraySprite(picture_.get());
    // Light over the scene: added to what lies below, never covering it.
    picture_->setBlendFunc(engine::BlendFunc::additive());
    addChild(picture_);
    addSpark(record.texture);
}

void Laser::addSpark(const std::string& texture) {
    const std::string stem = sparkOf(texture);
    if (stem.empty()) return;
    std::vector<engine::SpriteFramePtr> frames;
    // A missing file is skipped, so the spark can run on a single frame; with neither file there
    // is no spark.
    for (const char* n : {"_1.png", "_2.png"})
        if (auto f = fileFrame(kFolder + stem + n)) frames.push_back(f);
    if (frames.empty()) return;
    spark_ = engine::Sprite::createWithSpriteFrame(frames.front());
    spark_->setPosition(0, size_.height);
    spark_->setScaleX(sparkScaleX(texture));
    spark_->runAction(engine::Forever::create(engine::Animate::create(engine::Animation::create(frames, 0.2))));
    addChild(spark_);
}

void Laser::setLength(double length) { model_.setLength(length); }

void Laser::update() {
    // When the model reports no change, the picture and the spark stay as they are.
    if (!model_.update()) return;
    // With a picture 1000 high and 400 shown, the crop covers 600 to 1000 of the texture, and the
    // spark sits at 400.
    const double shown = model_.shownLength();
    // The sprite keeps its grey program through the change of picture. A missing picture leaves the last one.
    const engine::Rect crop{0, size_.height - shown, size_.width, shown};
    // Missing pictures stay in the list as null, so shown, which counts from 1, still matches
    // index shown - 1.
    if (const engine::TexturePtr& next = pictures_[static_cast<size_t>(model_.shown - 1)])
        picture_->setSpriteFrame(engine::SpriteFrame::create(next, crop));
    else
        picture_->setTextureRect(crop);
    if (spark_) spark_->setPositionY(shown);
}

engine::Rect Laser::getBox() const {
    const engine::Vec2 o = toWorld({0, 0});
    // A picture 80 wide at scale 0.5 gives b = 10, 5 to each side. The height is the full
    // picture's, not the length now shown.
    const double b = size_.width * getScaleX() / 4;
    return {o.x - b / 2, o.y, b, size_.height};
}
