/*
 * Applies poses to a bone and controls which of its displays shows. Each pose moves, turns and
 * scales the bone node but passes opacity on to the displays. The display index and the visible
 * flag are stored separately, and any change to either goes through showCurrentDisplay.
 */
#include <cmath>

#include "anim/ArmatureData.h"
#include "engine/Armature.h"
#include "engine/Log.h"

namespace engine {

Bone::Bone(const armature::BoneData& data) : boneName_(data.name), displayIndex_(data.displayIndex) {
    setName(data.name);
    setAnchorPoint({0, 0});
}

Sprite* Bone::getDisplayNode() const {
    if (displayIndex_ < 0 || displayIndex_ >= static_cast<int>(displays_.size())) return nullptr;
    return displays_[size_t(displayIndex_)].get();
}

void Bone::changeDisplayIndex(int index) {
    // -1 is accepted and hides every display; other out-of-range indexes leave the current one in
    // place.
    if (index < -1 || index >= static_cast<int>(displays_.size())) {
        logError("bone " + boneName_ + " has no display " + std::to_string(index));
        return;
    }
    displayIndex_ = index;
    showCurrentDisplay();
}

void Bone::setDisplayVisible(bool visible) {
    displayVisible_ = visible;
    showCurrentDisplay();
}

void Bone::setUserRotation(double degrees) {
    userRotation_ = degrees;
    setRotation(animatedRotation_ + userRotation_);
}

void Bone::applyPose(double x, double y, double rotation, double scaleX, double scaleY, double opacity) {
    setPosition(x, y);
    animatedRotation_ = rotation;
    // The two rotations are kept apart so a user turn survives the next pose: animated 30 plus
    // user 15 gives 45 each time.
    setRotation(animatedRotation_ + userRotation_);
    setScale(scaleX, scaleY);
    const auto alpha = static_cast<unsigned char>(std::lround(opacity));
    // The display takes the opacity, so child bones keep their own.
    for (const SpritePtr& d : displays_) d->setOpacity(alpha);
}

void Bone::showCurrentDisplay() {
    for (size_t i = 0; i < displays_.size(); ++i)
        displays_[i]->setVisible(displayVisible_ && static_cast<int>(i) == displayIndex_);
}

}  // namespace engine
