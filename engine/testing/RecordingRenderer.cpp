/*
 * Counts quads and draw calls the way a batching renderer would, and on request keeps a log of the
 * current frame's draws and calls. A draw call is counted when the texture, program or blend
 * differs from the open batch, or when a clip stage or a new frame has closed it.
 */
#include "engine/testing/RecordingRenderer.h"

namespace engine::test {
namespace {

// Stands for the window renderer's white texture, which solid rectangles are drawn with.
const char kSolid = 0;

}  // namespace

void RecordingRenderer::beginFrame(Size visibleSize) {
    visible_ = visibleSize;
    stats_ = {};
    batchOpen_ = false;
    draws.clear();
    calls.clear();
}

void RecordingRenderer::call(const char* name) {
    if (keep_ == Keep::DrawsAndCalls) calls.emplace_back(name);
}

void RecordingRenderer::count(Batch batch, size_t quads) {
    if (quads == 0) return;
    // Two draws with texture A and then one with B, otherwise alike, make 2 draw calls.
    if (!batchOpen_ || !(batch == batch_)) ++stats_.drawCalls;
    batch_ = batch;
    batchOpen_ = true;
    stats_.quads += quads;
}

void RecordingRenderer::drawSolidRect(const AffineTransform&, Size, Color4B) {
    call("rect");
    count({&kSolid, nullptr, BlendFunc::normal()}, 1);
}

void RecordingRenderer::drawQuads(const Texture& texture, const ShaderProgram* program, BlendFunc blend,
                                  std::span<const Quad> quads) {
    // The quads are copied, but texture and program are kept as pointers, so they must outlive any
    // use of the log.
    if (keep_ == Keep::DrawsAndCalls) draws.push_back({&texture, program, blend, {quads.begin(), quads.end()}});
    call("quads");
    count({&texture, program, blend}, quads.size());
}

// Each clip stage flushes the batch in the window's renderer.
void RecordingRenderer::beginClip(bool inverted, float) {
    call(inverted ? "beginClip inverted" : "beginClip");
    batchOpen_ = false;
}

void RecordingRenderer::applyClip() {
    call("applyClip");
    batchOpen_ = false;
}

void RecordingRenderer::endClip() {
    call("endClip");
    batchOpen_ = false;
}

}  // namespace engine::test
