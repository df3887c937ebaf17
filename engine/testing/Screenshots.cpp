/*
 * Draws scenes through a real window backend and turns frames into images that tests can probe or
 * save as PNG.
 */
#include "engine/testing/Screenshots.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/Director.h"

namespace engine::test {

GlWindow::GlWindow(Size size) {
    // No display: SDL's offscreen driver still gives a context through EGL.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    AppOptions options;
    options.window = size;
    backend_ = makeWindowBackend();
    // A failed init leaves no backend, and frame() then returns an empty image.
    if (backend_ && !backend_->init(options)) backend_.reset();
    if (backend_) Director::instance().setRenderer(backend_->renderer());
}

GlWindow::~GlWindow() {
    // The director lets go of the renderer before the backend that supplies it is destroyed.
    Director::instance().setRenderer(nullptr);
    backend_.reset();
}

bool GlWindow::required() { return std::getenv("STARWING_REQUIRE_GL") != nullptr; }

Image GlWindow::frame() {
    if (!backend_) return {};
    Director::instance().drawScene(renderer());
    auto image = renderer().readFramePixels();
    return image ? *image : Image{};
}

Color4B pixelAt(const Image& frame, double x, double y) {
    // Points count y from the bottom, rows from the top: in a 960-high frame y 0 is row 959. y
    // must stay below the height.
    return frame.pixel(static_cast<int>(x), frame.height - 1 - static_cast<int>(y));
}

void saveShot(const Image& frame, const std::filesystem::path& testDir, const std::string& name) {
    EXPECT_TRUE(saveImagePng(frame, (testDir / name).string()));
    if (const char* dir = std::getenv("STARWING_SCREENSHOT_DIR")) {
        std::filesystem::create_directories(dir);
        EXPECT_TRUE(saveImagePng(frame, (std::filesystem::path(dir) / name).string()));
    }
}

}  // namespace engine::test
