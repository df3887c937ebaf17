/*
 * Sizes scenes and layers to the Director's visible area when they are built, and draws a colour
 * layer as one solid rectangle in its displayed colour and opacity.
 */
#include "engine/Scene.h"

#include "engine/Director.h"
#include "engine/Renderer.h"

namespace engine {
namespace {

void fillScreen(Node& n) {
    n.setIgnoreAnchorPointForPosition(true);
    // Has no effect on the transform until the anchor is no longer ignored.
    n.setAnchorPoint({0.5, 0.5});
    n.setContentSize(Director::instance().getVisibleSize());
}

}  // namespace

Scene::Scene() { fillScreen(*this); }

Layer::Layer() { fillScreen(*this); }

ColorLayer::ColorLayer(Color4B color) {
    setColor({color.r, color.g, color.b});
    setOpacity(color.a);
}

ColorLayer::ColorLayer(Color4B color, Size size) : ColorLayer(color) { setContentSize(size); }

void ColorLayer::draw(Renderer& renderer, const AffineTransform& world) {
    const Color3B c = getDisplayedColor();
    renderer.drawSolidRect(world, getContentSize(), {c.r, c.g, c.b, getDisplayedOpacity()});
}

}  // namespace engine
