/*
 * Steps the current movement and reports its events to one callback. playWithIndex resets the
 * state and shows the first pose at once; update then reports Start, moves the frame on, and
 * either wraps round (LoopComplete) or stays on the last frame (Complete). generation_ grows with
 * each play and stop, which is how update notices that a callback changed what plays.
 */
#include <cmath>
#include <string>

#include "anim/ArmatureData.h"
#include "engine/Armature.h"
#include "engine/Log.h"

namespace engine {
namespace {

// Frame counts are sums of 60 x dt; an end counts as reached within this slack.
constexpr double kFrameSlack = 1e-6;

}  // namespace

void ArmatureAnimation::play(const std::string& movement, int loop) {
    const int index = armature_.data_->movementIndex(movement);
    if (index < 0) {
        logError("armature " + armature_.getArmatureName() + " has no movement " + movement);
        return;
    }
    playWithIndex(index, loop);
}

void ArmatureAnimation::playWithIndex(int index, int loop) {
    const auto& movements = armature_.data_->movements;
    if (index < 0 || index >= static_cast<int>(movements.size())) {
        logError("armature " + armature_.getArmatureName() + " has no movement " + std::to_string(index));
        return;
    }
    current_ = index;
    // A negative `loop` leaves the choice to the movement's own data; 0 plays once, and a positive
    // value repeats without counting the rounds.
    loop_ = loop < 0 ? movements[size_t(index)].loop : loop > 0;
    frame_ = 0;
    playing_ = true;
    paused_ = false;
    complete_ = false;
    // Start is reported by the next update rather than here, so a callback set right after the
    // play call still hears it.
    startPending_ = true;
    ++generation_;
    applyPose();
}

void ArmatureAnimation::stop() {
    // current_ and the pose stay as they are: the bones freeze, and the movement's name can still
    // be read.
    playing_ = false;
    startPending_ = false;
    ++generation_;
}

const std::string& ArmatureAnimation::getCurrentMovementName() const {
    static const std::string none;
    return current_ < 0 ? none : armature_.data_->movements[size_t(current_)].name;
}

std::vector<std::string> ArmatureAnimation::getMovementNames() const {
    std::vector<std::string> names;
    for (const auto& m : armature_.data_->movements) names.push_back(m.name);
    return names;
}

size_t ArmatureAnimation::getMovementCount() const { return armature_.data_->movements.size(); }

void ArmatureAnimation::update(double dt) {
    if (current_ < 0 || !playing_ || paused_) return;
    const unsigned generation = generation_;
    if (startPending_) {
        startPending_ = false;
        fire(MovementEventType::Start);
        // The callback started another movement or stopped this one: that is what plays now.
        if (generation != generation_ || !playing_) return;
    }
    const double duration = armature_.data_->movements[size_t(current_)].duration;
    frame_ += dt * 60.0;
    if (frame_ + kFrameSlack < duration) {
        applyPose();
        return;
    }
    // With a duration of 30 and frame_ at 64 after a long frame, two rounds are taken off and
    // frame_ becomes 4. LoopComplete is still reported once, not twice.
    if (loop_) {
        // Past the end by a little (or by more than a round, with a long frame): on into the next round.
        if (duration > 0) frame_ -= duration * std::floor((frame_ + kFrameSlack) / duration);
        // An end reached within the slack can leave a remainder just below zero, so it is set to
        // 0. A looping movement of no length stays on frame 0 and reports a round with each
        // update.
        if (duration <= 0 || frame_ < kFrameSlack) frame_ = 0;
        applyPose();
        fire(MovementEventType::LoopComplete);
        return;
    }
    frame_ = duration;
    applyPose();
    // The flags change before the callback runs; set afterwards, they would stop a movement that
    // the callback had just started.
    playing_ = false;
    complete_ = true;
    fire(MovementEventType::Complete);
}

void ArmatureAnimation::applyPose() {
    if (current_ < 0) return;
    const armature::ArmatureData& data = *armature_.data_;
    const armature::MovementData& movement = data.movements[size_t(current_)];
    for (size_t i = 0; i < armature_.bones_.size(); ++i) {
        // A bone without a track returns to its rest pose, so nothing of the previous movement
        // lingers on it.
        auto track = movement.tracks.find(static_cast<int>(i));
        const armature::Pose pose =
            track == movement.tracks.end() ? data.bones[i].rest : armature::poseAt(track->second, frame_);
        armature_.bones_[i]->applyPose(pose.x, pose.y, pose.rotation, pose.scaleX, pose.scaleY, pose.opacity);
    }
}

void ArmatureAnimation::fire(MovementEventType type) {
    if (!callback_) return;
    // A copy: the callback may play another movement, or drop this callback.
    const std::string name = getCurrentMovementName();
    auto callback = callback_;
    callback(armature_, type, name);
}

}  // namespace engine
