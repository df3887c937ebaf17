#pragma once
// Drives the engine headless for tests: a fresh director per harness, frames stepped by hand, touches and
// the back key sent at design-pixel points, nodes found by tag or name. Each harness starts from a clean
// slate: its own writable directory (removed with it), an empty key-value store, empty texture, frame,
// shader, animation and skeleton caches, a silent audio engine with no recorded calls, the real clock and
// platform, and the process-wide random generator seeded with 0. Asynchronous texture loads call back on the
// frame after they were asked for, however long the decoder takes, so a test steps the same way everywhere.
#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Platform.h"
#include "engine/testing/RecordingRenderer.h"

namespace engine::test {

class Harness {
public:
    explicit Harness(Size frameSize = {640, 960});
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    Director& director() { return Director::instance(); }
    Scene* scene() const { return Director::instance().getRunningScene(); }
    // Shows the scene at once (the first scene) or replaces the running one without a fade.
    void runScene(ScenePtr scene);

    void stepFrames(int frames);
    // Whole frames: seconds x 60, rounded.
    void stepSeconds(double seconds);
    uint64_t frame() const { return Director::instance().getTotalFrames(); }
    // Steps frames until done() holds (checked before each frame), at most maxFrames of them. At the limit it
    // records a test failure that names `what` and the frames spent, and returns false.
    bool stepUntil(const std::function<bool()>& done, int maxFrames, std::string_view what = "the condition");

    // From now on every frame is drawn into a recording renderer (draw code runs as in a window); the
    // renderer keeps the last frame's draws and counts. Calling it again returns the same renderer.
    RecordingRenderer& recordDrawing(RecordingRenderer::Keep keep = RecordingRenderer::Keep::DrawsAndCalls);

    // A touch that begins and ends at one point, between two frames.
    void tap(Vec2 point, int touchId = 0);
    // A tap at the centre of the node's content box, where it stands on screen now.
    void tapNode(const Node& node, int touchId = 0);
    // Taps the first widget of that name under root (depth-first); false when there is none.
    bool tapWidget(Node* root, std::string_view name, int touchId = 0);
    void touchBegan(Vec2 point, int touchId = 0);
    void touchMoved(Vec2 point, int touchId = 0);
    void touchEnded(Vec2 point, int touchId = 0);
    void touchCancelled(Vec2 point, int touchId = 0);
    // Press and release of the back key.
    void pressBack();

    // Depth-first from the running scene (or root), in child order.
    Node* findByTag(int tag, Node* root = nullptr) const;
    Node* findByName(std::string_view name, Node* root = nullptr) const;
    template <class T>
    T* findByName(std::string_view name, Node* root = nullptr) const {
        return dynamic_cast<T*>(findByName(name, root));
    }
    std::vector<Node*> findAllByName(std::string_view name, Node* root = nullptr) const;

    // Fixes the local clock (until the harness ends or clearClock()).
    void setClock(const LocalDateTime& now) { Clock::setFixed(now); }
    void advanceClock(std::int64_t seconds) { Clock::advance(seconds); }
    void clearClock() { Clock::clearOverride(); }
    void setPlatform(Platform p) { setPlatformOverride(p); }
    // Seeds the process-wide generator and gives the run this seed (see givenSeed()).
    void setSeed(uint64_t seed);

    // The writable directory: made for this harness and removed with it.
    const std::filesystem::path& tempDir() const { return tempDir_; }

private:
    static void step();
    void sendTouch(TouchPhase phase, Vec2 point, int touchId);

    std::filesystem::path tempDir_;
    std::unique_ptr<RecordingRenderer> recorder_;
    Vec2 lastTouch_[8];
    Vec2 touchStart_[8];
};

}  // namespace engine::test
