/*
 * Runs the game one fixed-length frame at a time and holds the running scene together with the one
 * due to replace it. mainLoopStep advances the scene change first, then the scheduler, the
 * actions, the posted completions and the drawing, and last lets go of what releaseLater was
 * given. replaceScene only records a request; the swap itself waits for the start of a frame, when
 * neither scheduler nor actions are being stepped.
 */
#include "engine/Director.h"

#include <algorithm>

#include "engine/Renderer.h"

namespace engine {
namespace {

Director* g_director = nullptr;

}  // namespace

Director& Director::instance() {
    if (!g_director) g_director = new Director();
    return *g_director;
}

Director* Director::current() { return g_director; }

void Director::resetInstance() {
    if (!g_director) return;
    // Nodes torn down here still find this director through current().
    g_director->shutdown();
    delete g_director;
    g_director = nullptr;
}

Director::Director() = default;

Director::~Director() { shutdown(); }

void Director::shutdown() {
    if (next_) {
        next_->cleanup();
        next_.reset();
    }
    if (running_) {
        if (running_->isRunning()) running_->onExit();
        running_->cleanup();
        running_.reset();
    }
    completions_.clear();
    releasePool_.clear();
}

// An empty size is ignored, because the conversions below divide by a scale taken from the width.
void Director::setFrameSize(Size windowPixels) {
    if (windowPixels.width > 0 && windowPixels.height > 0) frameSize_ = windowPixels;
}

// The width is fixed and the height follows the window's shape: at twice kDesignWidth in pixels
// the scale is 2, so 1000 pixels of height show 500 units.
Size Director::getVisibleSize() const {
    const double scale = frameSize_.width / kDesignWidth;
    return {kDesignWidth, frameSize_.height / scale};
}

Vec2 Director::windowToDesign(Vec2 p) const {
    const double scale = frameSize_.width / kDesignWidth;
    return {p.x / scale, getVisibleSize().height - p.y / scale};
}

void Director::runWithScene(ScenePtr scene) {
    if (!scene) return;
    if (running_) {
        replaceScene(std::move(scene));
        return;
    }
    running_ = std::move(scene);
    running_->onEnter();
}

// While one change is under way a further request is refused with false, so the first one wins.
bool Director::replaceScene(ScenePtr scene, double fadeSeconds) {
    if (!scene || next_) return false;
    next_ = std::move(scene);
    fadeSeconds_ = std::max(0.0, fadeSeconds);
    fadeElapsed_ = 0;
    switched_ = false;
    if (fadeSeconds_ > 0) eventDispatcher_.setInputEnabled(false);
    return true;
}

void Director::switchScenes() {
    ScenePtr old = std::move(running_);
    // Copied, not moved: during a fade next_ stays set until the end, which keeps drawScene fading
    // and replaceScene refusing.
    running_ = next_;
    if (old) {
        if (old->isRunning()) old->onExit();
        old->cleanup();
        releaseLater(std::move(old));
    }
    running_->onEnter();
    switched_ = true;
}

void Director::stepSceneChange() {
    if (!next_) return;
    if (fadeSeconds_ <= 0) {
        switchScenes();
        next_.reset();
        return;
    }
    fadeElapsed_ += kFrameSeconds;
    const double half = fadeSeconds_ / 2;
    // A fade of 1 second switches at 0.5 and ends at 1. The slack accepts a sum of frame times
    // that falls a rounding short.
    if (!switched_ && fadeElapsed_ + kActionTimeSlack >= half) switchScenes();
    if (fadeElapsed_ + kActionTimeSlack >= fadeSeconds_) {
        next_.reset();
        eventDispatcher_.setInputEnabled(true);
    }
}

void Director::mainLoopStep() {
    ++frames_;
    stepSceneChange();
    scheduler_.update(kFrameSeconds);
    actionManager_.update(kFrameSeconds);
    runCompletions();
    if (renderer_) drawScene(*renderer_);
    releasePool_.clear();
}

void Director::drawScene(Renderer& renderer) {
    const Size visible = getVisibleSize();
    renderer.beginFrame(visible);
    if (running_) running_->visit(renderer, AffineTransform::identity());
    if (next_ && fadeSeconds_ > 0) {
        // Black rises to full over the first half of the fade and falls away over the second.
        const double half = fadeSeconds_ / 2;
        // With a fade of 1 second, 0.25 and 0.75 elapsed both give t = 0.5 and alpha 128, once
        // over each scene.
        const double t = switched_ ? 1.0 - (fadeElapsed_ - half) / half : fadeElapsed_ / half;
        const auto alpha = static_cast<unsigned char>(std::clamp(t, 0.0, 1.0) * 255.0 + 0.5);
        renderer.drawSolidRect(AffineTransform::identity(), visible, {0, 0, 0, alpha});
    }
    renderer.endFrame();
}

void Director::postCompletion(std::function<void()> fn) { completions_.push_back({frames_, std::move(fn)}); }

void Director::runCompletions() {
    // Only what was posted in an earlier frame; a completion may post more for the next one.
    auto ready = std::stable_partition(completions_.begin(), completions_.end(),
                                       [&](const Completion& c) { return c.postedInFrame < frames_; });
    // Moved out before any is called, since a completion that posts another changes completions_.
    std::vector<Completion> due(std::make_move_iterator(completions_.begin()), std::make_move_iterator(ready));
    completions_.erase(completions_.begin(), ready);
    for (auto& c : due) c.fn();
}

void Director::releaseLater(NodePtr node) {
    if (node) releasePool_.push_back(std::move(node));
}

}  // namespace engine
