#pragma once
// What the rendering tests share: a fresh director and fresh caches per test, a record of what was logged,
// fixture pictures and sheets written into the test's own directory, a renderer that records its calls, and
// a real window (offscreen) for the tests that read pixels back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/ShaderCache.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "engine/testing/Harness.h"

namespace render_test {

using namespace engine;

inline void resetCaches() {
    SpriteFrameCache::resetInstance();
    TextureCache::resetInstance();
    ShaderCache::resetInstance();
}

class RenderTest : public ::testing::Test {
protected:
    RenderTest() {
        resetCaches();
        FileUtils::resetInstance();
        FileUtils::instance().setResourceRoot(STARWING_SOURCE_DIR);
        previousSink_ = setLogSink([this](LogLevel level, std::string_view text) {
            if (level == LogLevel::Error) errors.emplace_back(text);
        });
    }
    ~RenderTest() override {
        setLogSink(previousSink_);
        resetCaches();
        FileUtils::resetInstance();
    }

    std::string path(const std::string& name) const { return (harness.tempDir() / name).string(); }

    std::string writeFile(const std::string& name, const std::string& text) const {
        const auto p = harness.tempDir() / name;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
        return p.string();
    }

    std::string writePicture(const std::string& name, const Image& image) const {
        const auto p = harness.tempDir() / name;
        std::filesystem::create_directories(p.parent_path());
        EXPECT_TRUE(saveImagePng(image, p.string()));
        return p.string();
    }

    bool logged(const std::string& part) const {
        for (const auto& e : errors)
            if (e.find(part) != std::string::npos) return true;
        return false;
    }

    test::Harness harness;
    std::vector<std::string> errors;

private:
    LogSink previousSink_;
};

// A picture of one colour.
inline Image filled(int w, int h, Color4B c) { return Image(w, h, c); }

// The start of a sprite sheet's XML; frames are dict entries, closed by sheetEnd().
inline std::string sheetStart() {
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0"><dict><key>frames</key><dict>
)";
}

inline std::string sheetEnd(int format, const std::string& textureFileName) {
    return "</dict><key>metadata</key><dict><key>format</key><integer>" + std::to_string(format) +
           "</integer><key>textureFileName</key><string>" + textureFileName + "</string></dict></dict></plist>\n";
}

// A format 2 frame entry.
inline std::string frame2(const std::string& name, const std::string& frame, const std::string& offset, bool rotated,
                          const std::string& sourceSize) {
    return "<key>" + name + "</key><dict><key>frame</key><string>" + frame + "</string><key>offset</key><string>" +
           offset + "</string><key>rotated</key>" + (rotated ? "<true/>" : "<false/>") +
           "<key>sourceColorRect</key><string>{{0,0},{0,0}}</string><key>sourceSize</key><string>" + sourceSize +
           "</string></dict>\n";
}

// Records what the node tree asks of a renderer.
class RecordingRenderer : public Renderer {
public:
    struct Draw {
        const Texture* texture = nullptr;
        const ShaderProgram* program = nullptr;
        BlendFunc blend;
        std::vector<Quad> quads;
    };
    bool isDrawing() const override { return true; }
    void drawQuads(const Texture& texture, const ShaderProgram* program, BlendFunc blend,
                   std::span<const Quad> quads) override {
        draws.push_back({&texture, program, blend, {quads.begin(), quads.end()}});
        calls.push_back("quads");
    }
    void drawSolidRect(const AffineTransform&, Size, Color4B) override { calls.push_back("rect"); }
    void beginClip(bool inverted, float) override { calls.push_back(inverted ? "beginClip inverted" : "beginClip"); }
    void applyClip() override { calls.push_back("applyClip"); }
    void endClip() override { calls.push_back("endClip"); }

    std::vector<Draw> draws;
    std::vector<std::string> calls;
};

// The pixel of a read-back frame at a design point (y up, as the screen is laid out).
inline Color4B pixelAt(const Image& frame, double x, double y) {
    return frame.pixel(static_cast<int>(x), frame.height - 1 - static_cast<int>(y));
}
inline int brightness(Color4B c) { return c.r + c.g + c.b; }

// Saves a frame into the test's directory and, with STARWING_SCREENSHOT_DIR set, there too.
inline void saveShot(const Image& frame, const std::filesystem::path& testDir, const std::string& name) {
    EXPECT_TRUE(saveImagePng(frame, (testDir / name).string()));
    if (const char* dir = std::getenv("STARWING_SCREENSHOT_DIR")) {
        std::filesystem::create_directories(dir);
        EXPECT_TRUE(saveImagePng(frame, (std::filesystem::path(dir) / name).string()));
    }
}

// An offscreen window with a GL context for the tests that read pixels. Where none can be made the test is
// skipped, unless STARWING_REQUIRE_GL is set (CI), where that is a failure.
class GlWindow {
public:
    explicit GlWindow(Size size = {640, 960}) {
        // No display: SDL's offscreen driver still gives a context through EGL.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        AppOptions options;
        options.window = size;
        backend_ = makeWindowBackend();
        if (backend_ && !backend_->init(options)) backend_.reset();
        if (backend_) Director::instance().setRenderer(backend_->renderer());
    }
    ~GlWindow() {
        Director::instance().setRenderer(nullptr);
        backend_.reset();
    }
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    bool ok() const { return static_cast<bool>(backend_); }
    static bool required() { return std::getenv("STARWING_REQUIRE_GL") != nullptr; }
    Backend& backend() { return *backend_; }
    Renderer& renderer() { return *backend_->renderer(); }

    // Draws the running scene once and reads it back.
    Image frame() {
        Director::instance().drawScene(renderer());
        auto image = renderer().readFramePixels();
        return image ? *image : Image{};
    }

private:
    std::unique_ptr<Backend> backend_;
};

#define REQUIRE_GL(window)                                                              \
    do {                                                                                \
        if (!(window).ok()) {                                                           \
            if (::render_test::GlWindow::required()) FAIL() << "no GL context in CI";   \
            GTEST_SKIP() << "no GL context can be made here";                           \
        }                                                                               \
    } while (0)

}  // namespace render_test
