/*
 * Sets up a fresh director and services around a test, then lets the test step frames, send
 * touches and search the node tree. Constructor and destructor both reset the director before the
 * services, so state does not carry over from one harness to the next. Frame stepping goes through
 * step(), and touches go through sendTouch(), which remembers earlier points per touch slot. The
 * singletons are process-wide, so only one harness can be in use at a time.
 */
#include "engine/testing/Harness.h"

#include "engine/AnimationCache.h"
#include "engine/Armature.h"
#include "engine/Audio.h"
#include "engine/FileUtils.h"
#include "engine/KeyValueStore.h"
#include "engine/Random.h"
#include "engine/ShaderCache.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "engine/ui/WidgetLookup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <string>

namespace engine::test {
namespace {

std::filesystem::path makeTempDir() {
    std::random_device rd;
    // Two random numbers make a clash between test processes running side by side unlikely.
    auto dir = std::filesystem::temp_directory_path() / ("starwing-test-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(dir);
    return dir;
}

Node* findFirst(Node* root, const std::function<bool(Node*)>& match) {
    if (!root) return nullptr;
    if (match(root)) return root;
    for (const auto& c : root->getChildren())
        if (Node* hit = findFirst(c.get(), match)) return hit;
    return nullptr;
}

void collect(Node* root, std::string_view name, std::vector<Node*>& out) {
    if (!root) return;
    if (root->getName() == name) out.push_back(root);
    for (const auto& c : root->getChildren()) collect(c.get(), name, out);
}

// Maps any id, negative ones included, to 0..7: 10 gives 2, and -1 gives (-1 + 8) % 8 = 7. Ids
// eight apart share a slot, so they must not be down together.
int slot(int touchId) { return ((touchId % 8) + 8) % 8; }

void resetServices() {
    SkeletonCache::resetInstance();
    AnimationCache::resetInstance();
    SpriteFrameCache::resetInstance();
    TextureCache::resetInstance();
    ShaderCache::resetInstance();
    AudioEngine::resetInstance();
    FileUtils::resetInstance();
    KeyValueStore::instance().reset();
    Clock::clearOverride();
    clearPlatformOverride();
    globalRandom().seed(0);
    setGivenSeed(std::nullopt);
}

}  // namespace

Harness::Harness(Size frameSize) : tempDir_(makeTempDir()) {
    Director::resetInstance();
    resetServices();
    FileUtils::instance().setDataDir(tempDir_.string());
    KeyValueStore::instance().reset();
    Director::instance().setFrameSize(frameSize);
    TextureCache::setDeterministicLoads(true);
}

Harness::~Harness() {
    // Detaches the recorder while it is still alive; a renderer the test set itself is not touched
    // here.
    if (recorder_ && Director::current() && Director::current()->getRenderer() == recorder_.get())
        Director::current()->setRenderer(nullptr);
    TextureCache::setDeterministicLoads(false);
    Director::resetInstance();
    resetServices();
    std::error_code ec;
    // The error_code overload reports a failure instead of throwing, which a destructor must not
    // do.
    std::filesystem::remove_all(tempDir_, ec);
}

void Harness::runScene(ScenePtr scene) {
    Director& d = Director::instance();
    if (!d.getRunningScene()) {
        d.runWithScene(std::move(scene));
        return;
    }
    d.replaceScene(std::move(scene));
    // The step lets the replacement take hold, so this path advances the game by a frame and the
    // first-scene path does not.
    step();
}

void Harness::setSeed(uint64_t seed) {
    globalRandom().seed(seed);
    setGivenSeed(seed);
}

// A frame drawn into a window is finished, as the game's loop shows each frame: the GL driver keeps a
// frame's commands and buffers until it is handed on, so frames that are never shown pile up in its memory
// (a battle's worth is gigabytes).
void Harness::step() {
    Director& d = Director::instance();
    d.mainLoopStep();
    if (Renderer* renderer = d.getRenderer()) renderer->finish();
}

void Harness::stepFrames(int frames) {
    for (int i = 0; i < frames; ++i) step();
}

// 0.5 seconds is 30 frames; anything under half a frame, such as 0.008 (0.48), steps none.
void Harness::stepSeconds(double seconds) { stepFrames(static_cast<int>(std::lround(seconds * 60.0))); }

bool Harness::stepUntil(const std::function<bool()>& done, int maxFrames, std::string_view what) {
    const uint64_t first = frame();
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        step();
    }
    // The loop tests before each frame, so the outcome of the last frame is checked here; with
    // maxFrames 0 this is the only check.
    if (done()) return true;
    ADD_FAILURE() << "stepUntil: " << what << " still does not hold after " << maxFrames << " frames (frames "
                  << first + 1 << " to " << frame() << ")";
    return false;
}

RecordingRenderer& Harness::recordDrawing(RecordingRenderer::Keep keep) {
    // Only the first call's keep takes effect; later calls reuse the renderer but install it
    // again.
    if (!recorder_) recorder_ = std::make_unique<RecordingRenderer>(keep);
    Director::instance().setRenderer(recorder_.get());
    return *recorder_;
}

void Harness::sendTouch(TouchPhase phase, Vec2 point, int touchId) {
    const int s = slot(touchId);
    Touch t;
    t.id = touchId;
    t.location = point;
    if (phase == TouchPhase::Began) {
        touchStart_[s] = point;
        lastTouch_[s] = point;
    }
    // Read before lastTouch_ is updated: Began at x 10 then Moved to 15 reports previous 10 and
    // start 10. For Began both equal the point itself.
    t.previousLocation = lastTouch_[s];
    t.startLocation = touchStart_[s];
    lastTouch_[s] = point;
    Director::instance().getEventDispatcher().dispatchTouches(phase, std::span<Touch>(&t, 1));
}

void Harness::tap(Vec2 point, int touchId) {
    touchBegan(point, touchId);
    touchEnded(point, touchId);
}

void Harness::tapNode(const Node& node, int touchId) {
    const Size size = node.getContentSize();
    tap(node.toWorld({size.width / 2, size.height / 2}), touchId);
}

bool Harness::tapWidget(Node* root, std::string_view name, int touchId) {
    Node* widget = engine::ui::findWidget(root, name);
    if (!widget) return false;
    tapNode(*widget, touchId);
    // True means the tap was sent, not that the widget accepted it: it may be disabled, clipped or
    // covered.
    return true;
}

void Harness::touchBegan(Vec2 p, int id) { sendTouch(TouchPhase::Began, p, id); }
void Harness::touchMoved(Vec2 p, int id) { sendTouch(TouchPhase::Moved, p, id); }
void Harness::touchEnded(Vec2 p, int id) { sendTouch(TouchPhase::Ended, p, id); }
void Harness::touchCancelled(Vec2 p, int id) { sendTouch(TouchPhase::Cancelled, p, id); }

void Harness::pressBack() {
    auto& events = Director::instance().getEventDispatcher();
    events.dispatchKey(kKeyBack, true);
    events.dispatchKey(kKeyBack, false);
}

Node* Harness::findByTag(int tag, Node* root) const {
    // scene() may be null too, before a first scene runs, and findFirst() then returns null.
    return findFirst(root ? root : scene(), [&](Node* n) { return n->getTag() == tag; });
}

Node* Harness::findByName(std::string_view name, Node* root) const {
    return findFirst(root ? root : scene(), [&](Node* n) { return n->getName() == name; });
}

std::vector<Node*> Harness::findAllByName(std::string_view name, Node* root) const {
    std::vector<Node*> out;
    collect(root ? root : scene(), name, out);
    return out;
}

}  // namespace engine::test
