/*
 * Draws a node and its children only where a stencil covers, or only where it doesn't when
 * inverted, and answers the same question for a single point. The stencil is held apart from the
 * children, so enter, exit, cleanup and drawing are passed on to it by hand.
 */
#include "engine/ClippingNode.h"

#include "engine/Renderer.h"

namespace engine {
namespace {

// Tests the content rectangles of the node and its descendants, not their pixels, so the alpha
// threshold plays no part. A hidden node takes its whole subtree out.
bool coversPoint(const Node& node, const AffineTransform& parentToWorld, Vec2 world) {
    if (!node.isVisible()) return false;
    const AffineTransform toWorld = parentToWorld.concat(node.getNodeToParentTransform());
    const Size size = node.getContentSize();
    if (size.width > 0 && size.height > 0) {
        const Vec2 local = toWorld.inverse().apply(world);
        if (Rect{0, 0, size.width, size.height}.containsPoint(local)) return true;
    }
    for (const auto& child : node.getChildren())
        if (coversPoint(*child, toWorld, world)) return true;
    return false;
}

}  // namespace

ClippingNode::ClippingNode(NodePtr stencil) { setStencil(std::move(stencil)); }

void ClippingNode::setStencil(NodePtr stencil) {
    if (stencil_ == stencil) return;
    // The running checks keep a stencil from being entered or left twice when it is swapped.
    if (stencil_ && stencil_->isRunning()) stencil_->onExit();
    stencil_ = std::move(stencil);
    if (stencil_ && isRunning() && !stencil_->isRunning()) stencil_->onEnter();
}

bool ClippingNode::isPointShown(Vec2 worldPoint) const {
    if (!stencil_) return true;
    return coversPoint(*stencil_, getNodeToWorldTransform(), worldPoint) != inverted_;
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (stencil_ && !stencil_->isRunning()) stencil_->onEnter();
}

void ClippingNode::onExit() {
    if (stencil_ && stencil_->isRunning()) stencil_->onExit();
    Node::onExit();
}

void ClippingNode::cleanup() {
    if (stencil_) stencil_->cleanup();
    Node::cleanup();
}

void ClippingNode::visit(Renderer& renderer, const AffineTransform& parentTransform) {
    if (!isVisible()) return;
    if (!stencil_) {
        Node::visit(renderer, parentTransform);
        return;
    }
    renderer.beginClip(inverted_, alphaThreshold_);
    // The stencil gets this node's transform as a child would, so it moves with the node. It must
    // be drawn between beginClip and applyClip, and the clipped content after that.
    stencil_->visit(renderer, parentTransform.concat(getNodeToParentTransform()));
    renderer.applyClip();
    Node::visit(renderer, parentTransform);
    renderer.endClip();
}

}  // namespace engine
