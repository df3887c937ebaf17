// A battle frame at its peak, drawn in turn, frame by frame, through the node tree (the director's drawing
// of the battle scene), as the same calls handed straight to the window's renderer (the bare batcher), and
// as the same quads drawn by SDL's own 2D renderer, once on OpenGL ES 2 (the API the game draws with, and
// a phone's) and once on desktop OpenGL. Level 51 is flown by the autopilot three times, the same battle
// each time: once to find the 60 frames with the most enemy bullets, once to keep what the tree sends in
// those frames (copies of the textures too), and once to draw them, so the tree is timed on each frame as
// it comes, with what changed in it, and keeping the copies costs it nothing.
// The comparison is like for like: SDL's windows are made with the same GL attributes as ours (the log
// gives each context's depth and stencil bits), the same size, each texture filtered as the window's
// renderer filters it, and blended by the same factors. SDL clears only the colour; our frame clears
// depth and stencil with it, which a tiled GPU needs at a frame's start and which costs this machine's
// software rasteriser a few per cent of the wall time. SDL draws stencil clips unclipped (it has none).
// Each frame is timed from its start to the GL's end (wall) and in the main thread's CPU; counters give
// both for each, tree_over_bare / tree_over_sdl (OpenGL ES) / tree_over_sdl_desktop_gl of each, and the
// submission alone (the visit, or handing the calls over) in CPU.
#include <benchmark/benchmark.h>

#include <GLES2/gl2.h>
#include <SDL.h>
#include <time.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "AudioUtil.h"
#include "Autopilot.h"
#include "app/BattleEvents.h"
#include "app/GameFiles.h"
#include "app/MyApp.h"
#include "app/layers/battle/BattleView.h"
#include "app/layers/battle/MainLayer.h"
#include "app/scenes/MainScene.h"
#include "app/tables/dataLevel.h"
#include "app/tables/dataUser.h"
#include "engine/Log.h"
#include "engine/ShaderCache.h"
#include "engine/ShaderProgram.h"
#include "engine/Texture.h"
#include "engine/testing/Harness.h"
#include "engine/testing/Screenshots.h"

#include "LaterDayGame.h"
#include "ThreadClock.h"

using namespace engine;

namespace {

constexpr int kLevel = 51, kTopItemLevel = 60, kPeakFrames = 60, kWarmFrames = 60;
constexpr Size kScreen{640, 960};

double wallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

struct Cost {
    double wall = 0, cpu = 0;
    Cost& operator+=(const Cost& c) {
        wall += c.wall;
        cpu += c.cpu;
        return *this;
    }
};

template <class Draw>
Cost timed(Draw&& draw) {
    const double wall = wallSeconds(), cpu = threadSeconds();
    draw();
    return {wallSeconds() - wall, threadSeconds() - cpu};
}

// --- What the tree sent in one frame, with textures of its own that outlive the battle it came from. ---

struct SentCall {
    enum class Kind { Quads, SolidRect, BeginClip, ApplyClip, EndClip, BeginRectClip } kind = Kind::Quads;
    TexturePtr texture;
    std::string program;  // empty: the default one
    BlendFunc blend;
    size_t first = 0, count = 0;
    AffineTransform world;
    Rect rect;
    Color4B color;
    bool inverted = false;
    float alphaThreshold = 1;
};

struct SentFrame {
    std::vector<SentCall> calls;
    std::vector<Quad> quads;
    size_t quadCount = 0;  // solid rectangles too, as the renderer counts them
};

class Capture : public Renderer {
public:
    SentFrame frame;
    size_t stencilClips = 0;

    bool isDrawing() const override { return true; }
    void beginFrame(Size) override { frame = {}; }
    void drawQuads(const Texture& texture, const ShaderProgram* program, BlendFunc blend,
                   std::span<const Quad> quads) override {
        SentCall call;
        call.texture = copyOf(texture);
        call.program = program ? program->getName() : std::string{};
        call.blend = blend;
        call.first = frame.quads.size();
        call.count = quads.size();
        frame.quads.insert(frame.quads.end(), quads.begin(), quads.end());
        add(std::move(call), quads.size());
    }
    void drawSolidRect(const AffineTransform& world, Size size, Color4B color) override {
        SentCall call;
        call.kind = SentCall::Kind::SolidRect;
        call.world = world;
        call.rect.size = size;
        call.color = color;
        add(std::move(call), 1);
    }
    void beginClip(bool inverted, float alphaThreshold) override {
        SentCall call;
        call.kind = SentCall::Kind::BeginClip;
        call.inverted = inverted;
        call.alphaThreshold = alphaThreshold;
        ++stencilClips;
        add(std::move(call), 0);
    }
    void applyClip() override { add(plain(SentCall::Kind::ApplyClip), 0); }
    void endClip() override { add(plain(SentCall::Kind::EndClip), 0); }
    void beginRectClip(const Rect& world) override {
        SentCall call = plain(SentCall::Kind::BeginRectClip);
        call.rect = world;
        add(std::move(call), 0);
    }

private:
    static SentCall plain(SentCall::Kind kind) {
        SentCall call;
        call.kind = kind;
        return call;
    }
    void add(SentCall call, size_t quads) {
        frame.calls.push_back(std::move(call));
        frame.quadCount += quads;
    }
    // One copy a texture and revision: a label's page is the same texture with new pixels.
    TexturePtr copyOf(const Texture& texture) {
        TexturePtr& copy = copies_[{&texture, texture.getRevision()}];
        if (!copy) {
            copy = Texture::create(texture.getImage());
            copy->setSmooth(texture.isSmooth());
        }
        return copy;
    }
    std::map<std::pair<const Texture*, uint64_t>, TexturePtr> copies_;
};

void sendTo(Renderer& r, const SentFrame& frame) {
    for (const SentCall& c : frame.calls) {
        switch (c.kind) {
        case SentCall::Kind::Quads: {
            const ShaderProgramPtr program = c.program.empty() ? nullptr : ShaderCache::instance().get(c.program);
            r.drawQuads(*c.texture, program.get(), c.blend, {frame.quads.data() + c.first, c.count});
            break;
        }
        case SentCall::Kind::SolidRect: r.drawSolidRect(c.world, c.rect.size, c.color); break;
        case SentCall::Kind::BeginClip: r.beginClip(c.inverted, c.alphaThreshold); break;
        case SentCall::Kind::ApplyClip: r.applyClip(); break;
        case SentCall::Kind::EndClip: r.endClip(); break;
        case SentCall::Kind::BeginRectClip: r.beginRectClip(c.rect); break;
        }
    }
}

// --- The same frame for SDL's renderer: its vertices made beforehand, as the batcher gets its quads. ---

struct SdlRun {
    SDL_Texture* texture = nullptr;  // null: a solid rectangle
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    bool clipChange = false;  // a run that only sets the clip
    bool clipped = false;
    SDL_Rect clip{};
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

class SdlStage {
public:
    explicit SdlStage(const char* driver) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, driver);
        window_ = SDL_CreateWindow("sdl", 0, 0, int(kScreen.width), int(kScreen.height), SDL_WINDOW_HIDDEN);
        if (window_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
        if (!renderer_) return;
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(renderer_, &info);
        name_ = info.name ? info.name : "?";
        GLint depth = 0, stencil = 0;
        glGetIntegerv(GL_DEPTH_BITS, &depth);
        glGetIntegerv(GL_STENCIL_BITS, &stencil);
        name_ += " depth " + std::to_string(depth) + " stencil " + std::to_string(stencil);
    }
    ~SdlStage() {
        for (auto& [texture, made] : textures_) SDL_DestroyTexture(made);
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
    }
    bool ok() const { return renderer_ != nullptr; }
    const std::string& name() const { return name_; }

    std::vector<SdlRun> prepare(const SentFrame& frame) {
        std::vector<SdlRun> runs;
        std::vector<SDL_Rect> clips;
        bool inStencil = false;
        for (const SentCall& c : frame.calls) {
            switch (c.kind) {
            case SentCall::Kind::Quads:
                if (!inStencil) addQuads(runs, textureFor(*c.texture), blendOf(c.blend), {frame.quads.data() + c.first, c.count});
                break;
            case SentCall::Kind::SolidRect:
                if (!inStencil) addSolid(runs, c);
                break;
            // SDL's renderer has no stencil: such a clip is left out, its picture drawn unclipped.
            case SentCall::Kind::BeginClip: inStencil = true; break;
            case SentCall::Kind::ApplyClip: inStencil = false; break;
            case SentCall::Kind::EndClip:
                if (!clips.empty()) clips.pop_back();
                runs.push_back(clipRun(clips));
                break;
            case SentCall::Kind::BeginRectClip:
                clips.push_back(screenRect(c.rect));
                runs.push_back(clipRun(clips));
                break;
            }
        }
        return runs;
    }

    void draw(const std::vector<SdlRun>& runs) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_RenderClear(renderer_);
        for (const SdlRun& run : runs) {
            if (run.clipChange) {
                SDL_RenderSetClipRect(renderer_, run.clipped ? &run.clip : nullptr);
                continue;
            }
            if (run.texture) SDL_SetTextureBlendMode(run.texture, run.blend);
            SDL_RenderGeometry(renderer_, run.texture, run.vertices.data(), int(run.vertices.size()), run.indices.data(),
                               int(run.indices.size()));
        }
        SDL_RenderFlush(renderer_);
        glFinish();
    }

private:
    SDL_Texture* textureFor(const Texture& texture) {
        SDL_Texture*& made = textures_[&texture];
        if (!made) {
            const Image& image = texture.getImage();
            made = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
            if (!made) return nullptr;
            SDL_UpdateTexture(made, nullptr, image.rgba.data(), image.width * 4);
            // Filtered as the window's renderer filters it, so both shade the same texels.
            SDL_SetTextureScaleMode(made, texture.isSmooth() ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        }
        return made;
    }
    static SDL_BlendMode blendOf(BlendFunc b) {
        if (b == BlendFunc::normal()) return SDL_BLENDMODE_BLEND;
        if (b == BlendFunc::additive()) return SDL_BLENDMODE_ADD;
        if (b == BlendFunc::opaque()) return SDL_BLENDMODE_NONE;
        return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                          SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    }
    // Design pixels are window pixels here; SDL counts rows from the top.
    static SDL_Vertex vertex(const QuadVertex& v) {
        return {{v.x, float(kScreen.height) - v.y}, {v.color.r, v.color.g, v.color.b, v.color.a}, {v.tex.u, v.tex.v}};
    }
    static SDL_Rect screenRect(const Rect& r) {
        return {int(r.minX()), int(kScreen.height - r.maxY()), int(r.size.width), int(r.size.height)};
    }
    static SdlRun clipRun(const std::vector<SDL_Rect>& clips) {
        SdlRun run;
        run.clipChange = true;
        run.clipped = !clips.empty();
        if (run.clipped) run.clip = clips.back();
        return run;
    }
    static SdlRun& runFor(std::vector<SdlRun>& runs, SDL_Texture* texture, SDL_BlendMode blend) {
        if (runs.empty() || runs.back().clipChange || runs.back().texture != texture || runs.back().blend != blend) {
            runs.emplace_back();
            runs.back().texture = texture;
            runs.back().blend = blend;
        }
        return runs.back();
    }
    static void addCorners(SdlRun& run, const SDL_Vertex (&corners)[4]) {
        const int base = int(run.vertices.size());
        run.vertices.insert(run.vertices.end(), corners, corners + 4);
        for (int i : {0, 1, 2, 2, 1, 3}) run.indices.push_back(base + i);
    }
    static void addQuads(std::vector<SdlRun>& runs, SDL_Texture* texture, SDL_BlendMode blend, std::span<const Quad> quads) {
        SdlRun& run = runFor(runs, texture, blend);
        for (const Quad& q : quads) addCorners(run, {vertex(q.bl), vertex(q.br), vertex(q.tl), vertex(q.tr)});
    }
    static void addSolid(std::vector<SdlRun>& runs, const SentCall& c) {
        const Quad q = makeQuad(c.world, {0, 0, c.rect.size.width, c.rect.size.height}, {}, c.color);
        addCorners(runFor(runs, nullptr, SDL_BLENDMODE_BLEND), {vertex(q.bl), vertex(q.br), vertex(q.tl), vertex(q.tr)});
    }

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::string name_;
    std::map<const Texture*, SDL_Texture*> textures_;
};

// --- The battle: the game as a player finds it on a later day, level 51 flown by the autopilot. ---

struct Game {
    test::Harness harness;
    std::unique_ptr<test::GlWindow> window;

    explicit Game(bool inWindow) {
        if (inWindow) window = std::make_unique<test::GlWindow>();
        // Frames are drawn by hand, when and where the run says.
        harness.director().setRenderer(nullptr);
        startLaterDayGame(harness, kTopItemLevel);
    }
    ~Game() {
        Director::resetInstance();
        AudioUtil::reset();
    }

    MainLayer* battle() {
        auto* scene = dynamic_cast<MainScene*>(harness.scene());
        return scene && !harness.director().isChangingScene() ? scene->battle() : nullptr;
    }

    // Steps the level from its start; afterFrame(n, enemy bullets) after each battle frame n. False (and
    // `why`) when the battle did not start or end.
    bool fly(const std::function<void(size_t, size_t)>& afterFrame, std::string& why) {
        const auto info = dataLevel::getLevelInfo(kLevel);
        MyApp::enterLoadingScene(kLevel, info ? info->enemyPower : 0);
        harness.stepUntil([&] { return battle() != nullptr; }, 60 * 60, "the battle");
        if (!battle()) {
            why = "the battle did not start";
            return false;
        }
        size_t frame = 0;
        autopilot::Autopilot pilot({.maxFrames = 60 * 60 * 20});
        const auto outcome = pilot.fly(
            [&] {
                if (battle()->view().plane().isDown()) sendBattleEvent(kMainLayerEvent, {"cbtLife", std::nullopt});
                harness.stepFrames(1);
                if (MainLayer* after = battle()) afterFrame(frame++, after->view().enemyBullets().size());
            },
            [&] { return !battle() || battle()->view().victoryShown(); }, [&] { return battle(); });
        why = outcome.report;
        return outcome.finished;
    }
};

// The first frame of the kPeakFrames frames with the most enemy bullets.
bool findPeak(size_t& first, std::string& why) {
    Game game(false);
    std::vector<size_t> bullets;
    if (!game.fly([&](size_t, size_t n) { bullets.push_back(n); }, why)) return false;
    size_t sum = 0, best = 0;
    first = 0;
    for (size_t i = 0; i < bullets.size(); ++i) {
        sum += bullets[i];
        if (i >= size_t(kPeakFrames)) sum -= bullets[i - kPeakFrames];
        if (i + 1 >= size_t(kPeakFrames) && sum > best) {
            best = sum;
            first = i + 1 - kPeakFrames;
        }
    }
    return bullets.size() >= size_t(kPeakFrames);
}

bool inWindow(size_t frame, size_t first, int before) {
    return frame + size_t(before) >= first && frame < first + size_t(kPeakFrames);
}

// What the tree sends in the peak frames; the frames before them are drawn too, so what the tree keeps
// between frames stands as it would in a window.
bool capturePeak(size_t first, std::vector<SentFrame>& frames, size_t& stencilClips, std::string& why) {
    Game game(false);
    Capture capture;
    const bool flown = game.fly(
        [&](size_t frame, size_t) {
            if (!inWindow(frame, first, kWarmFrames)) return;
            game.harness.director().drawScene(capture);
            if (frame >= first) frames.push_back(std::move(capture.frame));
        },
        why);
    stencilClips = capture.stencilClips;
    return flown && frames.size() == size_t(kPeakFrames);
}

void BM_BattlePeakTreeBareSdl(benchmark::State& state) {
    for (auto _ : state) {
        std::string why;
        size_t first = 0;
        if (!findPeak(first, why)) return state.SkipWithError(why.c_str());
        std::vector<SentFrame> sent;
        size_t stencilClips = 0;
        if (!capturePeak(first, sent, stencilClips, why)) return state.SkipWithError(why.c_str());

        Game game(true);
        if (!game.window->ok()) return state.SkipWithError("no GL context can be made here");
        {
            GLint depth = 0, stencil = 0;
            glGetIntegerv(GL_DEPTH_BITS, &depth);
            glGetIntegerv(GL_STENCIL_BITS, &stencil);
            logInfo("ours: depth " + std::to_string(depth) + " stencil " + std::to_string(stencil));
        }
        Renderer& gl = game.window->renderer();
        SDL_Window* glWindow = SDL_GL_GetCurrentWindow();
        SDL_GLContext glContext = SDL_GL_GetCurrentContext();
        SdlStage sdl("opengles2"), sdlGl("opengl");
        if (!sdl.ok() || !sdlGl.ok()) return state.SkipWithError("SDL's renderers cannot be made here");
        std::vector<std::vector<SdlRun>> sdlFrames, sdlGlFrames;
        for (const SentFrame& f : sent) {
            sdlFrames.push_back(sdl.prepare(f));
            sdlGlFrames.push_back(sdlGl.prepare(f));
        }
        SDL_GL_MakeCurrent(glWindow, glContext);

        Cost tree, bare, viaSdl, viaSdlGl, treeSubmit, bareSubmit;
        size_t quads = 0, alike = 0, drawCalls = 0, sdlRuns = 0;
        auto bareFrame = [&](const SentFrame& f) {
            gl.beginFrame(kScreen);
            sendTo(gl, f);
            gl.endFrame();
            gl.finish();
        };
        auto sdlFrame = [&](SdlStage& stage, const std::vector<SdlRun>& runs) {
            stage.draw(runs);
            SDL_GL_MakeCurrent(glWindow, glContext);
        };
        // The copies go up to the GPU before anything is timed.
        for (size_t i = 0; i < sent.size(); ++i) {
            bareFrame(sent[i]);
            sdlFrame(sdl, sdlFrames[i]);
            sdlFrame(sdlGl, sdlGlFrames[i]);
        }
        const bool flown = game.fly(
            [&](size_t frame, size_t) {
                if (!inWindow(frame, first, kWarmFrames)) return;
                Cost visit;
                const Cost t = timed([&] {
                    gl.beginFrame(kScreen);
                    visit = timed([&] { game.harness.scene()->visit(gl, AffineTransform::identity()); });
                    gl.endFrame();
                    gl.finish();
                });
                if (frame < first) return;
                const size_t i = frame - first;
                if (gl.getFrameStats().quads == sent[i].quadCount) ++alike;
                quads += sent[i].quadCount;
                drawCalls += gl.getFrameStats().drawCalls;
                sdlRuns += sdlFrames[i].size();
                tree += t;
                treeSubmit += visit;
                Cost send;
                bare += timed([&] {
                    gl.beginFrame(kScreen);
                    send = timed([&] { sendTo(gl, sent[i]); });
                    gl.endFrame();
                    gl.finish();
                });
                bareSubmit += send;
                viaSdl += timed([&] { sdlFrame(sdl, sdlFrames[i]); });
                viaSdlGl += timed([&] { sdlFrame(sdlGl, sdlGlFrames[i]); });
            },
            why);
        if (!flown) return state.SkipWithError(why.c_str());

        const double n = kPeakFrames;
        state.SetIterationTime(tree.wall / n);
        state.counters["tree_wall_ms"] = tree.wall / n * 1e3;
        state.counters["tree_cpu_ms"] = tree.cpu / n * 1e3;
        state.counters["bare_wall_ms"] = bare.wall / n * 1e3;
        state.counters["bare_cpu_ms"] = bare.cpu / n * 1e3;
        state.counters["sdl_wall_ms"] = viaSdl.wall / n * 1e3;
        state.counters["sdl_cpu_ms"] = viaSdl.cpu / n * 1e3;
        state.counters["tree_over_bare"] = tree.wall / bare.wall;
        state.counters["tree_over_bare_cpu"] = tree.cpu / bare.cpu;
        state.counters["tree_over_sdl"] = tree.wall / viaSdl.wall;
        state.counters["tree_over_sdl_cpu"] = tree.cpu / viaSdl.cpu;
        state.counters["sdl_desktop_gl_wall_ms"] = viaSdlGl.wall / n * 1e3;
        state.counters["tree_over_sdl_desktop_gl"] = tree.wall / viaSdlGl.wall;
        state.counters["tree_over_sdl_desktop_gl_cpu"] = tree.cpu / viaSdlGl.cpu;
        // The submission alone: the scene's visit, or the calls handed to the batcher.
        state.counters["tree_submit_cpu_us"] = treeSubmit.cpu / n * 1e6;
        state.counters["bare_submit_cpu_us"] = bareSubmit.cpu / n * 1e6;
        state.counters["quads"] = double(quads) / n;
        state.counters["draw_calls"] = double(drawCalls) / n;
        state.counters["sdl_runs"] = double(sdlRuns) / n;
        // Frames whose quads the tree sent as many as were kept from the same frame of the earlier flight:
        // all of them when the battle flew the same.
        state.counters["frames_alike"] = double(alike);
        state.counters["stencil_clips"] = double(stencilClips);
        logInfo("SDL's renderers: " + sdl.name() + "; " + sdlGl.name());
    }
}

BENCHMARK(BM_BattlePeakTreeBareSdl)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
