#pragma once
// Runs the game one fixed frame at a time: every frame is exactly 1/60 s of game time, in a window and in
// tests alike. A frame: scene change, timers and updates, actions, finished asynchronous loads, drawing,
// then the release of nodes removed during the frame. Input is delivered before the frame by the backend.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/ActionManager.h"
#include "engine/EventDispatcher.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"

namespace engine {

class Renderer;

class Director {
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;
    static constexpr double kDesignWidth = 640;

    // The director, made on first use.
    static Director& instance();
    // The director if one exists (nodes use this while the process shuts down).
    static Director* current();
    // Ends the scene and drops every timer, action, listener and node: tests start each case afresh.
    static void resetInstance();

    Director();
    ~Director();
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    // --- Screen. The design screen is 640 wide; its height follows the window's aspect ratio. ---
    void setFrameSize(Size windowPixels);
    Size getFrameSize() const { return frameSize_; }
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const { return {}; }
    // Window pixels (origin top-left, y down) to design pixels (origin bottom-left, y up).
    Vec2 windowToDesign(Vec2 windowPixels) const;

    // --- Scenes. ---
    // Shows the first scene at once, without a transition.
    void runWithScene(ScenePtr scene);
    // Replaces the running scene on the next frame. With a fade, the screen goes black over the first half
    // (then the old scene exits and the new one enters) and comes back over the second; touches and keys
    // are ignored for the whole fade. A request made while a change is pending is ignored: the first wins.
    bool replaceScene(ScenePtr scene, double fadeSeconds = 0);
    Scene* getRunningScene() const { return running_.get(); }
    bool isChangingScene() const { return static_cast<bool>(next_); }

    // --- Frames. ---
    void mainLoopStep();
    uint64_t getTotalFrames() const { return frames_; }
    double getDeltaTime() const { return kFrameSeconds; }
    void setRenderer(Renderer* renderer) { renderer_ = renderer; }
    Renderer* getRenderer() const { return renderer_; }
    void drawScene(Renderer& renderer);

    // Runs fn in the asynchronous-completion stage of the next frame (never the current one).
    void postCompletion(std::function<void()> fn);
    // Keeps a removed node alive until the end of the frame.
    void releaseLater(NodePtr node);

    // Asks the application to end after this frame.
    void end() { ending_ = true; }
    bool isEnding() const { return ending_; }

    Scheduler& getScheduler() { return scheduler_; }
    ActionManager& getActionManager() { return actionManager_; }
    EventDispatcher& getEventDispatcher() { return eventDispatcher_; }

private:
    void stepSceneChange();
    void switchScenes();
    void runCompletions();
    void shutdown();

    Size frameSize_{640, 960};
    ScenePtr running_;
    ScenePtr next_;
    double fadeSeconds_ = 0;
    double fadeElapsed_ = 0;
    bool switched_ = false;
    uint64_t frames_ = 0;
    bool ending_ = false;
    Renderer* renderer_ = nullptr;

    Scheduler scheduler_;
    ActionManager actionManager_;
    EventDispatcher eventDispatcher_;
    struct Completion {
        uint64_t postedInFrame;
        std::function<void()> fn;
    };
    std::vector<Completion> completions_;
    std::vector<NodePtr> releasePool_;
};

}  // namespace engine
