/*
 * Builds a tree of bone nodes and display sprites from shared armature data, and drives its
 * animation from a timer. create finds the data by name, build hangs the bones under one inner
 * skeleton node, and measureRestPose sizes the armature around what the rest pose shows. bones_
 * keeps the order of the data, because the animation finds a bone's keyframes by that index.
 */
#include "engine/Armature.h"

#include <algorithm>
#include <limits>

#include "anim/ArmatureData.h"
#include "engine/Log.h"

namespace engine {
namespace {

constexpr const char* kTickKey = "armature";

SpritePtr makeDisplay(const armature::DisplayData& d) {
    SpritePtr sprite = d.frame.empty() ? Sprite::create(d.file) : Sprite::createWithSpriteFrameName(d.frame);
    sprite->setAnchorPoint(d.anchor);
    sprite->setPosition(d.x, d.y);
    sprite->setRotation(d.rotation);
    sprite->setScale(d.scaleX, d.scaleY);
    return sprite;
}

// The transform from `node` up to `ancestor`'s space.
AffineTransform transformUpTo(const Node* node, const Node* ancestor) {
    AffineTransform t = AffineTransform::identity();
    // The walk stops short of `ancestor`, so the ancestor's own transform is not part of the
    // result.
    for (const Node* n = node; n && n != ancestor; n = n->getParent()) t = n->getNodeToParentTransform().concat(t);
    return t;
}

}  // namespace

Armature::Armature(std::shared_ptr<const armature::ArmatureData> data) : data_(std::move(data)), animation_(*this) {
    build();
}

ArmaturePtr Armature::create(const std::string& name) {
    auto data = SkeletonCache::instance().getArmatureData(name);
    if (!data) {
        logError("no armature named " + name + " is loaded; it shows nothing");
        // Callers get a node even for an unknown name; it has no bones and no movements, so a play
        // call on it only logs.
        auto empty = std::make_shared<armature::ArmatureData>();
        empty->name = name;
        data = std::move(empty);
    }
    return make<Armature>(std::move(data));
}

const std::string& Armature::getArmatureName() const { return data_->name; }

void Armature::build() {
    skeleton_ = Node::create();
    addChild(skeleton_);
    for (const armature::BoneData& b : data_->bones) {
        auto bone = make<Bone>(b);
        for (const armature::DisplayData& d : b.displays) {
            SpritePtr display = makeDisplay(d);
            bone->addChild(display, 0);
            bone->addDisplay(std::move(display));
        }
        bone->applyPose(b.rest.x, b.rest.y, b.rest.rotation, b.rest.scaleX, b.rest.scaleY, b.rest.opacity);
        bone->showCurrentDisplay();
        // Loading accepts only an earlier bone as parent, so bones_ already holds it here; a
        // negative index means the skeleton itself.
        Node* parent = b.parent >= 0 ? static_cast<Node*>(bones_[size_t(b.parent)]) : skeleton_.get();
        // Plain pointers: the node tree owns the bone. They are taken before the move below
        // empties `bone`.
        bones_.push_back(bone.get());
        bonesByName_[b.name] = bone.get();
        parent->addChild(std::move(bone), b.z);
    }
    measureRestPose();
}

void Armature::measureRestPose() {
    constexpr double inf = std::numeric_limits<double>::infinity();
    double x0 = inf, y0 = inf, x1 = -inf, y1 = -inf;
    for (const Bone* bone : bones_) {
        const Sprite* display = bone->getDisplayNode();
        if (!display || !display->isVisible()) continue;
        const Size s = display->getContentSize();
        const Rect box = transformUpTo(display, skeleton_.get()).applyToRect({0, 0, s.width, s.height});
        x0 = std::min(x0, box.minX());
        y0 = std::min(y0, box.minY());
        x1 = std::max(x1, box.maxX());
        y1 = std::max(y1, box.maxY());
    }
    // x0 is still infinite when no bone shows a visible display; the size is then zero.
    if (x0 > x1) {
        setContentSize({});
        return;
    }
    const Size size{x1 - x0, y1 - y0};
    setContentSize(size);
    // Moves the skeleton so that the box starts at 0,0, and puts the anchor on the skeleton's
    // origin. For a box from -20 to 60 in x, the width is 80, the skeleton moves by 20 and the
    // anchor is 0.25.
    skeleton_->setPosition(-x0, -y0);
    setAnchorPoint({size.width > 0 ? -x0 / size.width : 0, size.height > 0 ? -y0 / size.height : 0});
}

Bone* Armature::getBone(const std::string& name) const {
    auto it = bonesByName_.find(name);
    return it == bonesByName_.end() ? nullptr : it->second;
}

void Armature::onEnter() {
    Node::onEnter();
    // Scheduled on entering: a cleanup drops timers, and an armature may be added again.
    if (!isScheduled(kTickKey)) schedule(kTickKey, [this](double dt) { animation_.update(dt); }, 0);
}

}  // namespace engine
