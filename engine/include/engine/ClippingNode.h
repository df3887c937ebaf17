#pragma once
// Shows its children only where its stencil is (or, inverted, only where it is not). The stencil is a node
// of its own, drawn into the stencil buffer in the clipping node's space and never on screen; it runs its
// actions while the clipping node is in the running scene. With an alpha threshold below 1, only stencil
// texels more opaque than the threshold count (a sprite's shape); at 1 its whole quads count (rectangles).
// Headless nothing is drawn, but isPointShown() answers from the stencil's geometry for hit tests.
#include <memory>

#include "engine/Node.h"

namespace engine {

class ClippingNode;
using ClippingNodePtr = std::shared_ptr<ClippingNode>;

class ClippingNode : public Node {
public:
    ClippingNode() = default;
    explicit ClippingNode(NodePtr stencil);
    static ClippingNodePtr create(NodePtr stencil = nullptr) { return make<ClippingNode>(std::move(stencil)); }

    // Without a stencil the children are drawn unclipped.
    void setStencil(NodePtr stencil);
    Node* getStencil() const { return stencil_.get(); }
    void setInverted(bool inverted) { inverted_ = inverted; }
    bool isInverted() const { return inverted_; }
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }
    float getAlphaThreshold() const { return alphaThreshold_; }

    // Whether the children show at a world point: inside (outside, inverted) the content box of some
    // visible node of the stencil's tree. Texel alpha is not considered.
    bool isPointShown(Vec2 worldPoint) const;

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void visit(Renderer& renderer, const AffineTransform& parentTransform) override;
    // The stencil is no child: what changes in it is not told to the tree.
    bool drawIsKept() const override { return false; }

private:
    NodePtr stencil_;
    bool inverted_ = false;
    float alphaThreshold_ = 1;
};

}  // namespace engine
