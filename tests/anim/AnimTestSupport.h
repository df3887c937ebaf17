#pragma once
// Fixtures for the animation, text and particle tests: a headless director with clean caches, files
// written into its scratch directory, frames made in code, and the errors logged meanwhile.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AnimationCache.h"
#include "engine/Armature.h"
#include "engine/BitmapFont.h"
#include "engine/Log.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "engine/testing/Harness.h"

namespace anim_test {

class AnimTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetCaches();
        engine::setLogSink([this](engine::LogLevel level, std::string_view m) {
            if (level == engine::LogLevel::Error) errors.emplace_back(m);
        });
    }
    void TearDown() override {
        engine::setLogSink({});
        resetCaches();
    }
    static void resetCaches() {
        engine::SkeletonCache::resetInstance();
        engine::AnimationCache::resetInstance();
        engine::SpriteFrameCache::resetInstance();
        engine::TextureCache::resetInstance();
        engine::BitmapFont::clearCache();
    }

    // A file in the harness's scratch directory; returns its absolute path.
    std::string writeFile(const std::string& name, std::string_view contents) {
        const auto path = harness.tempDir() / name;
        std::ofstream(path, std::ios::binary) << contents;
        return path.string();
    }

    // A frame of w x h pixels under `name` in the sprite-frame cache.
    engine::SpriteFramePtr addFrame(const std::string& name, int w, int h) {
        auto frame = engine::SpriteFrame::create(engine::Texture::create(engine::Image(w, h, {255, 255, 255, 255})),
                                                 engine::Rect(0, 0, w, h));
        engine::SpriteFrameCache::instance().addSpriteFrame(frame, name);
        return frame;
    }

    // Errors logged that mention `part`.
    int errorsMentioning(std::string_view part) const {
        int n = 0;
        for (const auto& e : errors) n += e.find(part) != std::string::npos;
        return n;
    }

    engine::test::Harness harness;
    std::vector<std::string> errors;
};

}  // namespace anim_test
