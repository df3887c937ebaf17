/*
 * Draws textured quads through OpenGL in batches. drawQuads appends corners to one vertex list and
 * cuts it into runs of equal state; flush uploads the list and issues a draw call per run.
 * Program, texture, blend and scissor travel with the run, but the stencil settings and colour
 * mask do not, so code that changes those flushes first. A stencil clip goes beginClip, its shape,
 * applyClip, its contents, endClip; beginRectClip needs no applyClip. Device numbers stored beside
 * the GL names tell a new renderer which objects to make again.
 */
#include "render/gl/GlRenderer.h"

#include <algorithm>
#include <cstddef>
#include <cmath>
#include <cstring>

#include "engine/Log.h"

namespace engine {
namespace {

// build() binds these locations in each program, so the attribute pointers stay valid when the
// program changes between runs.
constexpr GLuint kPosition = 0, kColor = 1, kTexCoord = 2;
// 16-bit indices address 65536 vertices: at most 16383 quads go in one draw call.
constexpr size_t kMaxQuadsPerDraw = 16383;
// One bit per nested stencil clip, matching the 0xFF mask with which beginFrame clears the buffer.
constexpr size_t kStencilBits = 8;

constexpr const char* kVertexShader = R"(
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_mvp;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
void main() {
    gl_Position = u_mvp * a_position;
    v_color = a_color;
    v_texCoord = a_texCoord;
}
)";

constexpr const char* kFragmentShader = R"(
precision mediump float;
uniform sampler2D u_texture;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
}
)";

// Draws only where the texel is more opaque than the threshold: the stencil of a clip that follows a picture.
constexpr const char* kAlphaTestFragmentShader = R"(
precision mediump float;
uniform sampler2D u_texture;
uniform float u_alphaThreshold;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
void main() {
    vec4 color = texture2D(u_texture, v_texCoord) * v_color;
    if (color.a <= u_alphaThreshold) discard;
    gl_FragColor = color;
}
)";

// The release hooks are static functions and reach the renderer through this pointer. Each
// renderer takes a new device number, so names left over from an earlier context are not mistaken
// for its own.
GlRenderer* g_live = nullptr;
uint64_t g_nextDevice = 1;

std::string infoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram) glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // At least one byte, since GL may report a length of 0 when there is no log; the resize below
    // then cuts the text at its terminator.
    std::string text(static_cast<size_t>(std::max(length, 1)), '\0');
    if (isProgram) glGetProgramInfoLog(object, length, nullptr, text.data());
    else glGetShaderInfoLog(object, length, nullptr, text.data());
    text.resize(std::strlen(text.c_str()));
    return text;
}

GLuint compile(GLenum kind, const std::string& source, std::string& error) {
    GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        error = (kind == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") + infoLog(shader, false);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GlRenderer::GlRenderer() : device_(g_nextDevice++) {
    g_live = this;
    Texture::setReleaseHook(&GlRenderer::releaseTexture);
    ShaderProgram::setReleaseHook(&GlRenderer::releaseProgram);
}

GlRenderer::~GlRenderer() {
    // Dropped while the release hook still points here, so that its name joins deadTextures_ and
    // is deleted below with the others.
    white_.reset();
    for (auto& [name, program] : programs_) glDeleteProgram(name);
    if (vertexBuffer_) glDeleteBuffers(1, &vertexBuffer_);
    if (indexBuffer_) glDeleteBuffers(1, &indexBuffer_);
    if (!deadTextures_.empty()) glDeleteTextures(GLsizei(deadTextures_.size()), deadTextures_.data());
    // Textures that outlive the context keep stale names; the next renderer sees another device and uploads.
    if (g_live == this) {
        g_live = nullptr;
        Texture::setReleaseHook(nullptr);
        ShaderProgram::setReleaseHook(nullptr);
    }
}

// Only queues the name, because runs still waiting may draw with it; endFrame deletes it after its
// flush. A name from another device is ignored, as the same number may belong to a different
// texture here.
void GlRenderer::releaseTexture(const Texture::DeviceObject& object) {
    if (g_live && object.device == g_live->device_) g_live->deadTextures_.push_back(object.name);
}

void GlRenderer::releaseProgram(const ShaderProgram::DeviceObject& object) {
    if (g_live && object.device == g_live->device_) g_live->deadPrograms_.push_back(object.name);
}

GlRenderer::Program* GlRenderer::build(const std::string& what, const std::string& vertex, const std::string& fragment) {
    std::string error;
    GLuint vs = compile(GL_VERTEX_SHADER, vertex, error);
    GLuint fs = vs ? compile(GL_FRAGMENT_SHADER, fragment, error) : 0;
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        logError("cannot compile the shader program " + what + ": " + error);
        return nullptr;
    }
    GLuint name = glCreateProgram();
    glAttachShader(name, vs);
    glAttachShader(name, fs);
    // Locations take effect at link time, so they must be bound before glLinkProgram.
    glBindAttribLocation(name, kPosition, "a_position");
    glBindAttribLocation(name, kColor, "a_color");
    glBindAttribLocation(name, kTexCoord, "a_texCoord");
    glLinkProgram(name);
    // A shader attached to a program is only marked for deletion and goes away with the program,
    // so both can be released whether or not the link succeeded.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(name, GL_LINK_STATUS, &ok);
    if (!ok) {
        logError("cannot link the shader program " + what + ": " + infoLog(name, true));
        glDeleteProgram(name);
        return nullptr;
    }
    Program& p = programs_[name];
    p.name = name;
    p.mvp = glGetUniformLocation(name, "u_mvp");
    p.texture = glGetUniformLocation(name, "u_texture");
    p.alphaThreshold = glGetUniformLocation(name, "u_alphaThreshold");
    // glUniform1i writes to the program in use, so this one has to be made current. That goes
    // behind applyState's back, hence the reset of stateKnown_, which makes the next applyState
    // set everything again.
    glUseProgram(name);
    if (p.texture >= 0) glUniform1i(p.texture, 0);
    stateKnown_ = false;
    return &p;
}

bool GlRenderer::init(std::string& error) {
    defaultProgram_ = build("default", kVertexShader, kFragmentShader);
    alphaTestProgram_ = build("alpha test", kVertexShader, kAlphaTestFragmentShader);
    if (!defaultProgram_ || !alphaTestProgram_) {
        error = "the built-in shader programs do not compile";
        return false;
    }
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    std::vector<GLushort> indices(kMaxQuadsPerDraw * 6);
    for (size_t q = 0; q < kMaxQuadsPerDraw; ++q) {
        // The last quad, 16382, starts at vertex 65528 and ends at 65531, which still fits 16
        // bits. Quad 1 gives the indices 4, 5, 6, 6, 5, 7.
        const auto v = static_cast<GLushort>(q * 4);
        // Corners bl, br, tl, tr: two triangles bl-br-tl and tl-br-tr.
        const GLushort quad[6] = {v, GLushort(v + 1), GLushort(v + 2), GLushort(v + 2), GLushort(v + 1), GLushort(v + 3)};
        std::copy(quad, quad + 6, indices.begin() + std::ptrdiff_t(q * 6));
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(GLushort)), indices.data(), GL_STATIC_DRAW);
    // One white texel: multiplied by the vertex colour it gives that colour, so solid rectangles
    // go through the same program as pictures.
    white_ = Texture::create(Image(1, 1, {255, 255, 255, 255}));
    vertices_.reserve(4096);
    if (glGetError() != GL_NO_ERROR) {
        error = "the context refused to set up buffers";
        return false;
    }
    return true;
}

void GlRenderer::setDrawableSize(int width, int height) {
    // At least one pixel each way, so that a minimised or unset window gives no empty viewport.
    drawableWidth_ = std::max(1, width);
    drawableHeight_ = std::max(1, height);
}

void GlRenderer::beginFrame(Size visible) {
    ++frame_;
    stats_ = {};
    vertices_.clear();
    clips_.clear();
    stencilClips_ = 0;
    clipOverflow_ = 0;
    writingStencil_ = false;
    stateKnown_ = false;
    runs_.clear();
    base_ = 0;
    // Programs wait until here to be deleted because runs hold pointers into programs_; the runs
    // were cleared just above, so no pointer to an erased entry is left in them.
    if (!deadPrograms_.empty()) {
        for (GLuint name : deadPrograms_) {
            glDeleteProgram(name);
            programs_.erase(name);
        }
        deadPrograms_.clear();
    }
    // Design pixels (origin bottom-left, y up) to clip space.
    visible_ = {std::max(1.0, visible.width), std::max(1.0, visible.height)};
    const auto w = static_cast<float>(visible_.width);
    const auto h = static_cast<float>(visible_.height);
    std::fill(std::begin(mvp_), std::end(mvp_), 0.0f);
    // Column-major, so elements 12 and 13 are the translation. With a visible width of 1024, x = 0
    // becomes -1 and x = 1024 becomes 1024 * 2 / 1024 - 1 = 1.
    mvp_[0] = 2.0f / w;
    mvp_[5] = 2.0f / h;
    mvp_[10] = -1.0f;
    mvp_[12] = -1.0f;
    mvp_[13] = -1.0f;
    mvp_[15] = 1.0f;
    glViewport(0, 0, drawableWidth_, drawableHeight_);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_STENCIL_TEST);
    // glClear obeys the scissor box and the stencil mask, so the scissor goes off and the mask is
    // opened before the clear; otherwise a clip of the last frame could leave parts uncleared.
    glDisable(GL_SCISSOR_TEST);
    scissorSet_ = {};
    glEnable(GL_BLEND);
    glStencilMask(0xFF);
    glClearColor(0, 0, 0, 1);
    glClearStencil(0);
    // The depth buffer, never tested, shares its memory with the stencil: cleared together they are one fill
    // of the buffer, where the stencil alone is a masked one that reads every pixel first.
    glClearDepthf(1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void GlRenderer::endFrame() {
    // The waiting runs name textures that may already be in deadTextures_, so they are drawn
    // before the names are deleted.
    flush();
    if (!deadTextures_.empty()) {
        glDeleteTextures(GLsizei(deadTextures_.size()), deadTextures_.data());
        deadTextures_.clear();
    }
}

GLuint GlRenderer::textureName(const Texture& texture) {
    Texture::DeviceObject& object = texture.deviceObject();
    if (object.device == device_ && object.revision == texture.getRevision()) return object.name;
    // Quads already waiting drew the pixels as they were.
    flush();
    // A name from another device means nothing in this context. It is forgotten, not deleted, and
    // a new one is generated.
    if (object.device != device_) object = {device_, 0, 0};
    if (object.name == 0) glGenTextures(1, &object.name);
    const Image& image = texture.getImage();
    glBindTexture(GL_TEXTURE_2D, object.name);
    const GLint filter = texture.isSmooth() ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    object.revision = texture.getRevision();
    // The pixels now live on the GPU. A texture that can be read from its file gives up its copy
    // here, and getImage loads it again if a later upload needs it.
    texture.releasePixels();
    // The upload bound this texture, so the record of the applied state has to follow, or
    // applyState could skip a bind it needs.
    applied_.texture = object.name;
    return object.name;
}

GlRenderer::Program* GlRenderer::programFor(const ShaderProgram* program) {
    if (!program) return defaultProgram_;
    ShaderProgram::DeviceObject& object = program->deviceObject();
    // First use on this device. The device is stored before building, so a program that fails is
    // marked and not compiled again each time it is drawn, while a new renderer does try it again.
    if (object.device != device_) {
        object = {device_, 0, false};
        if (Program* built = build(program->getName(), program->getVertexSource(), program->getFragmentSource()))
            object.name = built->name;
        else
            object.failed = true;  // logged once; drawn with the default program
    }
    if (object.failed) return defaultProgram_;
    auto it = programs_.find(object.name);
    return it == programs_.end() ? defaultProgram_ : &it->second;
}

void GlRenderer::drawSolidRect(const AffineTransform& world, Size size, Color4B color) {
    const Quad quad = makeQuad(world, {0, 0, size.width, size.height}, texCoordsForRect({0, 0, 1, 1}, {1, 1}), color);
    drawQuads(*white_, nullptr, BlendFunc::normal(), {&quad, 1});
}

void GlRenderer::drawQuads(const Texture& texture, const ShaderProgram* program, BlendFunc blend,
                           std::span<const Quad> quads) {
    if (quads.empty() || texture.getPixelsWide() <= 0 || texture.getPixelsHigh() <= 0) return;
    State next;
    // Has to come before the run is chosen: an upload flushes, which empties runs_ and resets
    // base_.
    next.texture = textureName(texture);
    next.blend = blend;
    // While a clip's shape is drawn, a threshold below 1 replaces the caller's program with the
    // alpha test, so texels at or below the threshold are discarded and leave the stencil
    // untouched.
    if (writingStencil_ && !clips_.empty() && clips_.back().alphaThreshold < 1) {
        next.program = alphaTestProgram_;
        next.alphaThreshold = clips_.back().alphaThreshold;
    } else {
        next.program = programFor(program);
    }
    next.scissor = currentScissor();
    // Quads join the last run when their state equals its state, so drawing in order of texture
    // and blend saves draw calls.
    if (runs_.empty() || !(runs_.back().state == next)) addRun(next);
    if (writingStencil_ && clipOverflow_ == 0 && !clips_.empty()) noteStencilDrawn(quads);
    // A quad is its four corners in the order the buffer takes them: runs go in whole, as many as the
    // 16-bit indices reach from the run's base at a time.
    static_assert(sizeof(Quad) == 4 * sizeof(QuadVertex));
    const auto* corners = reinterpret_cast<const QuadVertex*>(quads.data());
    for (size_t left = quads.size(); left > 0;) {
        // The base moves on when the indices are used up. For 20000 quads on an empty list, 16383
        // go into the first run, then base_ becomes 16383 and a second run takes the remaining
        // 3617.
        if (vertices_.size() / 4 - base_ >= kMaxQuadsPerDraw) {
            base_ = vertices_.size() / 4;
            addRun(next);
        }
        const size_t take = std::min(left, kMaxQuadsPerDraw - (vertices_.size() / 4 - base_));
        vertices_.insert(vertices_.end(), corners, corners + take * 4);
        runs_.back().count += take;
        corners += take * 4;
        left -= take;
    }
    stats_.quads += quads.size();
}

void GlRenderer::addRun(const State& state) {
    runs_.push_back({state, base_, vertices_.size() / 4 - base_, 0});
    ++stats_.drawCalls;
}

void GlRenderer::applyState(const State& next) {
    Program& p = *next.program;
    if (!stateKnown_ || applied_.program != &p) glUseProgram(p.name);
    // The matrix is a uniform of the program and is kept by it, so once per program and frame is
    // enough.
    if (p.mvpFrame != frame_ && p.mvp >= 0) {
        glUniformMatrix4fv(p.mvp, 1, GL_FALSE, mvp_);
        p.mvpFrame = frame_;
    }
    if (p.alphaThreshold >= 0) glUniform1f(p.alphaThreshold, next.alphaThreshold);
    if (!stateKnown_ || applied_.texture != next.texture) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, next.texture);
    }
    if (!stateKnown_ || !(applied_.blend == next.blend)) glBlendFunc(next.blend.src, next.blend.dst);
    setScissor(next.scissor);
    if (!stateKnown_) {
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
        glEnableVertexAttribArray(kPosition);
        glEnableVertexAttribArray(kColor);
        glEnableVertexAttribArray(kTexCoord);
        pointAttributesAt(0);
    }
    applied_ = next;
    stateKnown_ = true;
}

// Points the attributes at the quad `base`, so that index 0 means its first corner. A base of
// 16383 starts at vertex 65532, which lets the one index buffer serve lists of any length. Colour
// bytes are normalised, 255 becoming 1.0.
void GlRenderer::pointAttributesAt(size_t base) {
    constexpr auto stride = GLsizei(sizeof(QuadVertex));
    const size_t at = base * 4 * sizeof(QuadVertex);
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(at + offsetof(QuadVertex, x)));
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(at + offsetof(QuadVertex, color)));
    glVertexAttribPointer(kTexCoord, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(at + offsetof(QuadVertex, tex)));
    attributesAt_ = base;
}

// The waiting quads go up in one upload (a fresh store, so a GPU still reading the last one is not waited
// for), and each run is one draw call indexing its part of it.
void GlRenderer::flush() {
    if (vertices_.empty()) return;
    // Applied ahead of the upload because, when the state is unknown, this is what binds the
    // vertex buffer that glBufferData fills.
    applyState(runs_.front().state);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices_.size() * sizeof(QuadVertex)), vertices_.data(), GL_STREAM_DRAW);
    for (const Run& run : runs_) {
        // A run stays empty when the state changed just as the base was full: drawQuads added it
        // and then another at the new base.
        if (run.count == 0) continue;
        applyState(run.state);
        if (attributesAt_ != run.base) pointAttributesAt(run.base);
        glDrawElements(GL_TRIANGLES, GLsizei(run.count * 6), GL_UNSIGNED_SHORT,
                       reinterpret_cast<const void*>(run.first * 6 * sizeof(GLushort)));
    }
    vertices_.clear();
    runs_.clear();
    base_ = 0;
}

// --- Clipping. Stencil clip number i owns stencil bit i; a pixel shows when every open clip's bit says so.
// Every bit is clear outside an open clip: the frame starts clear, and a clip erases its bit where it drew
// when it ends, so no clip clears the whole buffer. Rectangle clips are scissor boxes and own no bit. ---

void GlRenderer::setStencilTest() {
    if (stencilClips_ == 0) {
        glDisable(GL_STENCIL_TEST);
        return;
    }
    // Two open clips with bits 1 and 2, the second inverted, give mask 3 and ref 1: a pixel passes
    // where the first clip drew and the second did not.
    GLuint ref = 0, mask = 0;
    for (const Clip& clip : clips_) {
        if (clip.scissor) continue;
        mask |= clip.bit;
        if (!clip.inverted) ref |= clip.bit;
    }
    glEnable(GL_STENCIL_TEST);
    glStencilMask(0);
    glStencilFunc(GL_EQUAL, GLint(ref), mask);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

const GlRenderer::Clip* GlRenderer::innermostScissor() const {
    for (auto it = clips_.rbegin(); it != clips_.rend(); ++it)
        if (it->scissor) return &*it;
    return nullptr;
}

GlRenderer::Scissor GlRenderer::currentScissor() const {
    const Clip* clip = innermostScissor();
    return clip ? Scissor{true, clip->box} : Scissor{};
}

void GlRenderer::setScissor(const Scissor& scissor) {
    if (scissor == scissorSet_) return;
    if (scissor.on != scissorSet_.on) {
        if (scissor.on) glEnable(GL_SCISSOR_TEST);
        else glDisable(GL_SCISSOR_TEST);
    }
    if (scissor.on && !(scissor.box == scissorSet_.box)) glScissor(scissor.box.x, scissor.box.y, scissor.box.width, scissor.box.height);
    scissorSet_ = scissor;
}

// The pixels whose centres lie inside the rectangle, as the rasteriser fills a quad.
GlRenderer::PixelBox GlRenderer::pixelBox(const Rect& world) const {
    const double kx = drawableWidth_ / visible_.width, ky = drawableHeight_ / visible_.height;
    auto edge = [](double v, int limit) { return std::clamp(static_cast<GLint>(std::lround(v)), 0, limit); };
    const GLint x0 = edge(world.minX() * kx, drawableWidth_), x1 = edge(world.maxX() * kx, drawableWidth_);
    const GLint y0 = edge(world.minY() * ky, drawableHeight_), y1 = edge(world.maxY() * ky, drawableHeight_);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Grows the clip's bounds, in design pixels, by each corner of its shape. eraseStencil later
// clears that area alone; the first corner sets both ends, so no starting value can widen the box.
void GlRenderer::noteStencilDrawn(std::span<const Quad> quads) {
    Clip& clip = clips_.back();
    if (clip.scissor) return;
    for (const Quad& q : quads) {
        for (const QuadVertex& v : {q.bl, q.br, q.tl, q.tr}) {
            if (!clip.drewAny) {
                clip.minX = clip.maxX = v.x;
                clip.minY = clip.maxY = v.y;
                clip.drewAny = true;
            }
            clip.minX = std::min(clip.minX, v.x);
            clip.maxX = std::max(clip.maxX, v.x);
            clip.minY = std::min(clip.minY, v.y);
            clip.maxY = std::max(clip.maxY, v.y);
        }
    }
}

void GlRenderer::eraseStencil(const Clip& clip) {
    if (!clip.drewAny) return;
    // A pixel beyond the bounds on each side, for quads whose edges fall between pixel centres.
    const PixelBox box = pixelBox({clip.minX - 1.0, clip.minY - 1.0, clip.maxX - clip.minX + 2.0,
                                   clip.maxY - clip.minY + 2.0});
    // glClear is limited by the scissor box and the stencil mask, so it removes this clip's bit in
    // its own area and leaves the bits of outer clips alone. The next applyState puts back the
    // scissor its run needs.
    setScissor({true, box});
    glStencilMask(clip.bit);
    glClear(GL_STENCIL_BUFFER_BIT);
}

void GlRenderer::beginClip(bool inverted, float alphaThreshold) {
    // Quads already waiting must be drawn under the old stencil settings, which their runs do not
    // record.
    flush();
    // A ninth nested stencil clip finds no free bit and is merely counted, so that its endClip
    // still has a partner. Its shape is kept invisible by the colour mask and the zero stencil
    // mask until applyClip.
    if (stencilClips_ >= kStencilBits || clipOverflow_ > 0) {
        if (clipOverflow_++ == 0) logWarning("clipping nested deeper than the stencil allows; drawn unclipped");
        writingStencil_ = true;
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        glStencilMask(0);
        return;
    }
    // The first clip gets bit 1, the next 2, then 4. Clips end innermost first, so the count
    // always names the lowest free bit.
    const GLuint bit = 1u << stencilClips_++;
    Clip clip;
    clip.inverted = inverted;
    clip.alphaThreshold = alphaThreshold;
    clip.bit = bit;
    clips_.push_back(clip);
    writingStencil_ = true;
    glEnable(GL_STENCIL_TEST);
    glStencilMask(bit);
    // Every stencil fragment fails the test, sets the bit and leaves the colour alone.
    glStencilFunc(GL_NEVER, GLint(bit), bit);
    glStencilOp(GL_REPLACE, GL_KEEP, GL_KEEP);
}

void GlRenderer::beginRectClip(const Rect& world) {
    Clip clip;
    clip.scissor = true;
    clip.box = pixelBox(world);
    // The innermost box is already cut to those around it, so one intersection is enough. An outer
    // x range of 100 to 300 and an inner one of 250 to 400 leave x = 250 and width 50. Ranges that
    // do not meet give width 0, since GL rejects a negative one.
    if (const Clip* outer = innermostScissor()) {
        const GLint x0 = std::max(clip.box.x, outer->box.x), y0 = std::max(clip.box.y, outer->box.y);
        const GLint x1 = std::min(clip.box.x + clip.box.width, outer->box.x + outer->box.width);
        const GLint y1 = std::min(clip.box.y + clip.box.height, outer->box.y + outer->box.height);
        clip.box = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    }
    clips_.push_back(clip);
}

// Turns from drawing the shape to drawing the contents. The flush comes first, so that the shape's
// waiting quads still write the stencil and not the picture.
void GlRenderer::applyClip() {
    flush();
    writingStencil_ = false;
    if (clipOverflow_ > 0) {
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        return;
    }
    setStencilTest();
}

void GlRenderer::endClip() {
    if (clipOverflow_ == 0 && !clips_.empty() && clips_.back().scissor) {
        // No flush is needed here, because waiting quads carry their scissor box in their run.
        clips_.pop_back();
        return;
    }
    flush();
    writingStencil_ = false;
    if (clipOverflow_ > 0) {
        --clipOverflow_;
        return;
    }
    if (clips_.empty()) return;
    // Copied before the pop, since eraseStencil still needs its bit and bounds. The contents were
    // flushed above while the bit was set; erased earlier, it would have cut them wrongly.
    const Clip ended = clips_.back();
    clips_.pop_back();
    --stencilClips_;
    eraseStencil(ended);
    setStencilTest();
}

void GlRenderer::finish() {
    flush();
    glFinish();
}

std::optional<Image> GlRenderer::readFramePixels() {
    // Quads still waiting are not in the frame buffer yet and would be missing from the picture.
    flush();
    Image image(drawableWidth_, drawableHeight_);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    std::vector<uint8_t> rows(image.rgba.size());
    glReadPixels(0, 0, drawableWidth_, drawableHeight_, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    if (glGetError() != GL_NO_ERROR) {
        logError("cannot read the frame's pixels back");
        return std::nullopt;
    }
    // GL reads the bottom row first; the frame buffer's alpha means nothing on screen.
    const size_t stride = size_t(drawableWidth_) * 4;
    for (int y = 0; y < drawableHeight_; ++y)
        std::memcpy(&image.rgba[size_t(y) * stride], &rows[size_t(drawableHeight_ - 1 - y) * stride], stride);
    for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
    return image;
}

}  // namespace engine
