// Runs frames without a window, a GL context or an audio device, as fast as they come.
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/Renderer.h"

namespace engine {
namespace {

class HeadlessBackend : public Backend {
public:
    bool init(const AppOptions&) override {
        Director::instance().setFrameSize({640, 960});
        return true;
    }
    bool pollEvents() override { return true; }
    Renderer* renderer() override { return &renderer_; }
    void present() override {}

private:
    Renderer renderer_;
};

}  // namespace

std::unique_ptr<Backend> makeHeadlessBackend() { return std::make_unique<HeadlessBackend>(); }

}  // namespace engine
