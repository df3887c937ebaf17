// The window: SDL2 with an OpenGL ES 2.0 context. The 640-wide design screen is scaled to the window's
// width; mouse and fingers become touches in design pixels; frames are paced to 60 a second.
#include <SDL.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "backend/sdl/FramePacer.h"
#include "backend/sdl/PointerInput.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "render/gl/GlRenderer.h"

namespace engine {
namespace {

constexpr int kMouseTouchId = 0;
constexpr int kHiddenWaitMs = 100;

double secondsNow() {
    return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency());
}

// Escape (and a phone's back button) is the back key only where the game behaves as a phone.
int keyCodeFor(SDL_Keycode key) {
    if ((key == SDLK_ESCAPE || key == SDLK_AC_BACK) && currentPlatform() == Platform::Android) return kKeyBack;
    return static_cast<int>(key);
}

// Video and the GL library stay up for the rest of the process once started: a later window (the rendering
// tests open many) reuses them, and unloading the GL driver in between would only strand its allocations.
bool startVideo() {
    static bool up = false;
    if (up) return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        logWarning(std::string("no video: ") + SDL_GetError());
        return false;
    }
    if (SDL_GL_LoadLibrary(nullptr) != 0) {
        logWarning(std::string("no OpenGL library: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    up = true;
    return true;
}

// Whether the window is on the screen after one of its events: minimised or hidden it is not, and the game
// stops stepping (as a phone stops an app that leaves the screen) until it is shown again.
bool shownAfter(Uint8 windowEvent, bool shown) {
    switch (windowEvent) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            return false;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
            return true;
        default:
            return shown;
    }
}

class WindowBackend : public Backend {
public:
    ~WindowBackend() override { close(); }

    bool init(const AppOptions& options) override {
        if (!startVideo()) return false;
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
        const int w = static_cast<int>(options.window.width), h = static_cast<int>(options.window.height);
        window_ = SDL_CreateWindow(FileUtils::instance().getAppName().c_str(), SDL_WINDOWPOS_CENTERED,
                                   SDL_WINDOWPOS_CENTERED, w, h, SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window_) return fail("cannot open a window");
        context_ = SDL_GL_CreateContext(window_);
        if (!context_) return fail("cannot make an OpenGL ES 2.0 context");
        SDL_GL_MakeCurrent(window_, context_);
        SDL_GL_SetSwapInterval(1);
        renderer_ = std::make_unique<GlRenderer>();
        std::string error;
        if (!renderer_->init(error)) return fail(error);
        updateSizes();
        pacer_.start(secondsNow());
        logInfo(std::string("window ") + std::to_string(w) + "x" + std::to_string(h) + ", " +
                reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
        return true;
    }

    bool pollEvents() override {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) return false;
            handle(e);
        }
        return true;
    }

    Renderer* renderer() override { return renderer_.get(); }
    bool isShown() const override { return shown_; }
    // Sleeps until the window hears something (its restoring among them), at most a tenth of a second.
    void waitWhileHidden() override { SDL_WaitEventTimeout(nullptr, kHiddenWaitMs); }

    void present() override {
        if (screenshotAsked_) {
            screenshotAsked_ = false;
            saveFrame(FileUtils::instance().dataDir() + "screenshot-" +
                      std::to_string(Director::instance().getTotalFrames()) + ".png");
        }
        SDL_GL_SwapWindow(window_);
        const FramePacer::Pace pace = pacer_.frameShown(secondsNow());
        if (pace.waitSeconds > 0) waitFor(pace.waitSeconds);
    }

    bool saveScreenshot(const std::string& pngPath) override {
        // The last frame is already shown; draw the same state again and read it before it is swapped.
        Director::instance().drawScene(*renderer_);
        return saveFrame(pngPath);
    }

private:
    bool fail(const std::string& what) {
        logWarning(what + ": " + SDL_GetError());
        close();
        return false;
    }

    void close() {
        if (context_) {
            SDL_GL_MakeCurrent(window_, context_);
            renderer_.reset();
            SDL_GL_DeleteContext(context_);
            context_ = nullptr;
        }
        if (window_) {
            SDL_DestroyWindow(window_);
            window_ = nullptr;
        }
    }

    void updateSizes() {
        int w = 0, h = 0, dw = 0, dh = 0;
        SDL_GetWindowSize(window_, &w, &h);
        SDL_GL_GetDrawableSize(window_, &dw, &dh);
        Director::instance().setFrameSize({double(w), double(h)});
        renderer_->setDrawableSize(dw, dh);
    }

    bool saveFrame(const std::string& path) {
        auto image = renderer_->readFramePixels();
        if (!image || !saveImagePng(*image, path)) return false;
        logInfo("saved a screenshot to " + path);
        return true;
    }

    static void waitFor(double seconds) {
        const double until = secondsNow() + seconds;
        // Sleep most of it; the last millisecond is spun away, as sleeps overshoot.
        if (seconds > 0.002) SDL_Delay(static_cast<Uint32>((seconds - 0.001) * 1000));
        while (secondsNow() < until) {
        }
    }

    int fingerId(SDL_FingerID finger) {
        auto it = fingers_.find(finger);
        if (it != fingers_.end()) return it->second;
        int id = 1;
        while (std::any_of(fingers_.begin(), fingers_.end(), [&](const auto& f) { return f.second == id; })) ++id;
        fingers_[finger] = id;
        return id;
    }

    Vec2 fingerPoint(const SDL_TouchFingerEvent& f) const {
        const Size frame = Director::instance().getFrameSize();
        return {double(f.x) * frame.width, double(f.y) * frame.height};
    }

    void handle(const SDL_Event& e) {
        switch (e.type) {
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // Touches arrive as finger events; the mouse events SDL makes of them are dropped.
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
                if (e.type == SDL_MOUSEBUTTONDOWN) pointers_.pressed(kMouseTouchId, {double(e.button.x), double(e.button.y)});
                else pointers_.released(kMouseTouchId, {double(e.button.x), double(e.button.y)});
                return;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID)
                    pointers_.moved(kMouseTouchId, {double(e.motion.x), double(e.motion.y)});
                return;
            case SDL_FINGERDOWN:
                if (e.tfinger.touchId != SDL_MOUSE_TOUCHID) pointers_.pressed(fingerId(e.tfinger.fingerId), fingerPoint(e.tfinger));
                return;
            case SDL_FINGERMOTION:
                if (e.tfinger.touchId != SDL_MOUSE_TOUCHID) pointers_.moved(fingerId(e.tfinger.fingerId), fingerPoint(e.tfinger));
                return;
            case SDL_FINGERUP:
                if (e.tfinger.touchId != SDL_MOUSE_TOUCHID) {
                    pointers_.released(fingerId(e.tfinger.fingerId), fingerPoint(e.tfinger));
                    fingers_.erase(e.tfinger.fingerId);
                }
                return;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                handleKey(e.key);
                return;
            case SDL_WINDOWEVENT:
                shown_ = shownAfter(e.window.event, shown_);
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) updateSizes();
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    pointers_.cancelAll();
                    fingers_.clear();
                }
                return;
            default:
                return;
        }
    }

    void handleKey(const SDL_KeyboardEvent& key) {
        if (key.repeat) return;
        if (key.keysym.sym == SDLK_F12) {
            if (key.type == SDL_KEYUP) screenshotAsked_ = true;
            return;
        }
        Director::instance().getEventDispatcher().dispatchKey(keyCodeFor(key.keysym.sym), key.type == SDL_KEYDOWN);
    }

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    std::unique_ptr<GlRenderer> renderer_;
    FramePacer pacer_{Director::kFrameSeconds};
    bool screenshotAsked_ = false;
    PointerInput pointers_;
    std::map<SDL_FingerID, int> fingers_;
    bool shown_ = true;
};

}  // namespace

std::unique_ptr<Backend> makeWindowBackend() { return std::make_unique<WindowBackend>(); }

}  // namespace engine
