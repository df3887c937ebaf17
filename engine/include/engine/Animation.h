#pragma once
// A frame animation: sprite frames shown one after the other, each for the same delay, `loops` times over.
// It is data only; the Animate action plays it on a sprite.
#include <memory>
#include <string>
#include <vector>

#include "engine/SpriteFrame.h"

namespace engine {

class Animation;
using AnimationPtr = std::shared_ptr<Animation>;

class Animation {
public:
    Animation(std::vector<SpriteFramePtr> frames, double delayPerFrame, unsigned loops = 1);
    static AnimationPtr create(std::vector<SpriteFramePtr> frames, double delayPerFrame, unsigned loops = 1) {
        return std::make_shared<Animation>(std::move(frames), delayPerFrame, loops);
    }
    // Frames by name from the sprite-frame cache; a name that is not there is logged and left out.
    static AnimationPtr createWithFrameNames(const std::vector<std::string>& names, double delayPerFrame,
                                             unsigned loops = 1);

    const std::vector<SpriteFramePtr>& getFrames() const { return frames_; }
    void addFrame(SpriteFramePtr frame);
    // Seconds each frame shows; may be shorter than a game frame.
    double getDelayPerFrame() const { return delay_; }
    void setDelayPerFrame(double delay);
    unsigned getLoops() const { return loops_; }
    void setLoops(unsigned loops) { loops_ = loops; }
    // Whether the sprite shows the frame it had before once the animation is over.
    bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }
    void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }
    // All loops: frames x delay x loops.
    double getDuration() const { return double(frames_.size()) * delay_ * loops_; }

private:
    std::vector<SpriteFramePtr> frames_;
    double delay_ = 0;
    unsigned loops_ = 1;
    bool restoreOriginalFrame_ = false;
};

}  // namespace engine
