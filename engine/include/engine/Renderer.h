#pragma once
// What the node tree draws with. The window backend draws with OpenGL ES; the headless renderer draws
// nothing. Every call takes the world transform of the thing drawn, in design pixels.
#include "engine/Geometry.h"

namespace engine {

class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void beginFrame(Size /*visibleSize*/) {}
    virtual void endFrame() {}
    // A filled rectangle of `size` at the origin of `world`.
    virtual void drawSolidRect(const AffineTransform& /*world*/, Size /*size*/, Color4B /*color*/) {}
};

}  // namespace engine
