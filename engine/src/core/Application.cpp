#include "engine/Application.h"

#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/TreeDump.h"
#include "engine/TextureCache.h"

namespace engine {
namespace {

void runFrames(Backend& backend, std::optional<uint64_t> limit) {
    Director& director = Director::instance();
    uint64_t frames = 0;
    while (!director.isEnding()) {
        if (!backend.pollEvents()) break;
        // A minimised window holds the game where it stands; a battle left there is not lost meanwhile.
        if (!backend.isShown()) {
            backend.waitWhileHidden();
            continue;
        }
        director.mainLoopStep();
        backend.present();
        if (limit && ++frames >= *limit) break;
    }
}

}  // namespace

int Application::run(const AppOptions& options, const std::function<void()>& start) {
    std::unique_ptr<Backend> backend;
    if (!options.headless) {
        backend = makeWindowBackend();
        if (backend && !backend->init(options)) backend.reset();
        if (!backend) logWarning("no window could be opened; running headless");
    }
    // Only a window makes sound; headless runs stay silent and record their audio calls.
    const bool windowed = static_cast<bool>(backend);
    if (!backend) {
        backend = makeHeadlessBackend();
        backend->init(options);
    }
    return runOn(*backend, windowed, options, start);
}

int Application::runOn(Backend& backend, bool windowed, const AppOptions& options, const std::function<void()>& start) {
    if (windowed) AudioEngine::instance().openDevice();
    // Unpaced headless frames would outrun the decoder by a number of frames that depends on the machine.
    TextureCache::setDeterministicLoads(!windowed);
    Director& director = Director::instance();
    director.setRenderer(backend.renderer());
    start();
    runFrames(backend, options.frames);
    int status = 0;
    if (!options.treeDump.empty() && !writeTreeDump(director.getRunningScene(), options.treeDump)) status = 1;
    if (!options.screenshot.empty() && !backend.saveScreenshot(options.screenshot)) {
        logError("could not save the screenshot to " + options.screenshot);
        status = 1;
    }
    director.setRenderer(nullptr);
    Director::resetInstance();
    if (windowed) AudioEngine::instance().closeDevice();
    return status;
}

}  // namespace engine
