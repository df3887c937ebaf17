#pragma once
// Pictures of the screen for tests in any area: a real window (SDL's offscreen driver, no display needed)
// with a GL context that draws the running scene and reads it back, and helpers to look at and keep frames.
// Where no context can be made a test is skipped, unless STARWING_REQUIRE_GL is set (CI): there it fails.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/Application.h"
#include "engine/Geometry.h"
#include "engine/Image.h"
#include "engine/Renderer.h"

namespace engine::test {

class GlWindow {
public:
    // Makes the window and draws the director's frames in it while it lives.
    explicit GlWindow(Size size = {640, 960});
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    bool ok() const { return static_cast<bool>(backend_); }
    static bool required();
    Backend& backend() { return *backend_; }
    Renderer& renderer() { return *backend_->renderer(); }

    // Draws the running scene once and reads it back (empty when there is no window).
    Image frame();

private:
    std::unique_ptr<Backend> backend_;
};

// The pixel of a read-back frame at a design point (y up, as the screen is laid out).
Color4B pixelAt(const Image& frame, double x, double y);
inline int brightness(Color4B c) { return c.r + c.g + c.b; }

// Saves a frame into the test's directory and, with STARWING_SCREENSHOT_DIR set, there too.
void saveShot(const Image& frame, const std::filesystem::path& testDir, const std::string& name);

}  // namespace engine::test

// At the top of a test that needs pixels: skips it (or fails it in CI) when the window could not be made.
#define REQUIRE_GL(window)                                                                  \
    do {                                                                                    \
        if (!(window).ok()) {                                                               \
            if (::engine::test::GlWindow::required()) FAIL() << "no GL context in CI";      \
            GTEST_SKIP() << "no GL context can be made here";                               \
        }                                                                                   \
    } while (0)
