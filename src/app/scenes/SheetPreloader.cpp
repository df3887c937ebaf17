/*
 * Works through a fixed table of sheets, one step per poll() call. The index and the in-flight
 * flag live in a shared State: poll() raises the flag, the load's callback lowers it, and the
 * index stands still in between. Frames are registered only once their texture is there.
 */
#include "app/scenes/SheetPreloader.h"

#include <string>

#include "config.h"
#include "engine/Log.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

const std::array<PreloadSheet, 9> kPreloadSheets{{
    {GAME_IMAGE::PLAYER_BULLET_FILE, GAME_IMAGE::PLAYER_BULLET_IMAGE},
    {GAME_IMAGE::PROPS_FILE, GAME_IMAGE::PROPS_IMAGE},
    {GAME_IMAGE::TOUCH_EFFECT_FILE, GAME_IMAGE::TOUCH_EFFECT_IMAGE},
    {"res/cui/newui/qitatishi.plist", "res/cui/newui/qitatishi.png"},
    {"res/cui/newui/tongyong.plist", "res/cui/newui/tongyong.png"},
    {"res/cui/newui/zhujiemian.plist", "res/cui/newui/zhujiemian.png"},
    {"res/cui/newui/qitauijiemian.plist", "res/cui/newui/qitauijiemian.png"},
    {"res/animation/ui_animate.plist", "res/animation/ui_animate.png"},
    {GAME_IMAGE::GUIDE_FILE, GAME_IMAGE::GUIDE_IMG},
}};

namespace {

void addFrames(const PreloadSheet& sheet, const engine::TexturePtr& texture) {
    if (texture)
        engine::SpriteFrameCache::instance().loadSheet(sheet.frameList, texture);
    else
        engine::logError(std::string("preload: the sheet ") + sheet.frameList +
                         " has no texture; its frames are left out");
}

}  // namespace

SheetPreloader::SheetPreloader() : state_(std::make_shared<State>()) {}

bool SheetPreloader::poll() {
    if (state_->inFlight) return false;
    if (isFinished()) return true;
    // The index counts from 1: the first poll takes entry 0, the ninth entry 8, and the tenth
    // makes it 10, past the table, which ends the preload.
    ++state_->index;
    if (isFinished()) return true;

    const PreloadSheet& sheet = kPreloadSheets[static_cast<size_t>(state_->index - 1)];
    // A texture in the cache is taken at once: later preloads go by in about ten polls.
    if (engine::TexturePtr cached = engine::TextureCache::instance().getTextureForKey(sheet.texture)) {
        addFrames(sheet, cached);
        return false;
    }
    // Raised before the request, so that a callback run at once would still leave it lowered.
    state_->inFlight = true;
    std::weak_ptr<State> weak = state_;
    engine::TextureCache::instance().addImageInBackground(sheet.texture, [weak, sheet](engine::TexturePtr texture) {
        auto state = weak.lock();
        // The preloader is gone, so nobody waits for these frames.
        if (!state) return;
        addFrames(sheet, texture);
        state->inFlight = false;
    });
    return false;
}
