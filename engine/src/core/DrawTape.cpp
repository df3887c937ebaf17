/*
 * Stands between a subtree and its renderer: each call is forwarded to target_ at once and, while
 * the state is Recording, copied into calls_, with the quads kept apart in quads_. record and stop
 * bracket a recording, and nested ones form a stack linked through outer_ with innermost_ on top.
 * replay later sends the copies in their order, provided nothing they depend on has changed.
 */
#include "core/DrawTape.h"

#include "engine/Texture.h"

namespace engine {

DrawTape* DrawTape::innermost_ = nullptr;

// When the target is itself a recording tape, it receives the forwarded calls and records them
// too, so an outer tape also holds what the inner one drew.
void DrawTape::record(Renderer& target, const AffineTransform& parent) {
    calls_.clear();
    quads_.clear();
    parent_ = parent;
    target_ = &target;
    state_ = State::Recording;
    outer_ = innermost_;
    innermost_ = this;
}

// Nested recordings must stop in the reverse order of their start, as only the top of the stack is
// taken off. A spoiled tape stays spoiled.
void DrawTape::stop() {
    if (innermost_ == this) innermost_ = outer_;
    outer_ = nullptr;
    target_ = nullptr;
    if (state_ == State::Recording) state_ = State::Kept;
}

void DrawTape::clear() {
    calls_.clear();
    quads_.clear();
    if (state_ != State::Recording) state_ = State::Empty;
}

// Walks outward through the whole stack. target_ is left in place, so the drawing still reaches
// the renderer while add drops the copies.
void DrawTape::spoilRecording() {
    for (DrawTape* tape = innermost_; tape; tape = tape->outer_) {
        tape->state_ = State::Spoiled;
        tape->calls_.clear();
        tape->quads_.clear();
    }
}

bool DrawTape::replay(Renderer& target, const AffineTransform& parent) const {
    if (state_ != State::Kept || !(parent == parent_)) return false;
    for (const Call& call : calls_)
        if (call.kind == Kind::Quads && call.texture->getRevision() != call.textureRevision) return false;
    // Sending starts only once every texture has passed, so a stale one late in the list cannot
    // leave half the drawing sent.
    for (const Call& call : calls_) send(target, call);
    return true;
}

void DrawTape::send(Renderer& target, const Call& call) const {
    switch (call.kind) {
    case Kind::Quads:
        target.drawQuads(*call.texture, call.program, call.blend, {quads_.data() + call.first, call.count});
        break;
    case Kind::SolidRect: target.drawSolidRect(call.world, call.rect.size, call.color); break;
    case Kind::BeginClip: target.beginClip(call.inverted, call.alphaThreshold); break;
    case Kind::ApplyClip: target.applyClip(); break;
    case Kind::EndClip: target.endClip(); break;
    case Kind::BeginRectClip: target.beginRectClip(call.rect); break;
    }
}

void DrawTape::add(const Call& call) {
    if (state_ != State::Recording) return;
    calls_.push_back(call);
}

void DrawTape::drawQuads(const Texture& texture, const ShaderProgram* program, BlendFunc blend,
                         std::span<const Quad> quads) {
    if (target_) target_->drawQuads(texture, program, blend, quads);
    // An empty span is forwarded but makes no run.
    if (state_ != State::Recording || quads.empty()) return;
    // Quads that would share a draw call go into one run, so the replay hands the batcher one span.
    const bool joins = !calls_.empty() && calls_.back().kind == Kind::Quads && calls_.back().texture == &texture &&
                       calls_.back().textureRevision == texture.getRevision() && calls_.back().program == program &&
                       calls_.back().blend == blend;
    quads_.insert(quads_.end(), quads.begin(), quads.end());
    // Only the latest call can be joined, so a rectangle or clip in between starts a new run and
    // the order of drawing holds.
    if (joins) {
        calls_.back().count += quads.size();
        return;
    }
    Call call;
    // An offset, not a pointer, because quads_ may move as it grows. After a run of 5 quads, 4 of
    // another texture make the size 9 and first 5.
    call.first = quads_.size() - quads.size();
    call.count = quads.size();
    call.texture = &texture;
    call.textureRevision = texture.getRevision();
    call.program = program;
    call.blend = blend;
    add(call);
}

void DrawTape::drawSolidRect(const AffineTransform& world, Size size, Color4B color) {
    if (target_) target_->drawSolidRect(world, size, color);
    Call call;
    call.kind = Kind::SolidRect;
    call.world = world;
    call.rect.size = size;
    call.color = color;
    add(call);
}

void DrawTape::beginClip(bool inverted, float alphaThreshold) {
    if (target_) target_->beginClip(inverted, alphaThreshold);
    Call call;
    call.kind = Kind::BeginClip;
    call.inverted = inverted;
    call.alphaThreshold = alphaThreshold;
    add(call);
}

void DrawTape::applyClip() {
    if (target_) target_->applyClip();
    Call call;
    call.kind = Kind::ApplyClip;
    add(call);
}

void DrawTape::endClip() {
    if (target_) target_->endClip();
    Call call;
    call.kind = Kind::EndClip;
    add(call);
}

void DrawTape::beginRectClip(const Rect& world) {
    if (target_) target_->beginRectClip(world);
    Call call;
    call.kind = Kind::BeginRectClip;
    call.rect = world;
    add(call);
}

void DrawTape::beginFrame(Size visibleSize) {
    spoilRecording();
    if (target_) target_->beginFrame(visibleSize);
}

void DrawTape::endFrame() {
    spoilRecording();
    if (target_) target_->endFrame();
}

void DrawTape::finish() {
    spoilRecording();
    if (target_) target_->finish();
}

std::optional<Image> DrawTape::readFramePixels() {
    spoilRecording();
    return target_ ? target_->readFramePixels() : std::nullopt;
}

}  // namespace engine
