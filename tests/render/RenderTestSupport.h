#pragma once
// What the rendering tests share: a fresh director and fresh caches per test, a record of what was logged,
// fixture pictures and sheets written into the test's own directory, and (from the harness) a renderer that
// records its calls and a real window (offscreen) for the tests that read pixels back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/ShaderCache.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "engine/testing/Harness.h"
#include "engine/testing/RecordingRenderer.h"
#include "engine/testing/Screenshots.h"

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

// The recording renderer, the offscreen window and the screenshot helpers live with the harness.
using test::brightness;
using test::GlWindow;
using test::pixelAt;
using test::RecordingRenderer;
using test::saveShot;

}  // namespace render_test
