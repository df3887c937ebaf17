#pragma once
// A scene is the root of what is on screen; a layer is a full-screen node. Both fill the visible screen and
// place their lower-left corner at their position.
#include "engine/Node.h"

namespace engine {

class Scene : public Node {
public:
    Scene();
    static std::shared_ptr<Scene> create() { return make<Scene>(); }
};
using ScenePtr = std::shared_ptr<Scene>;

class Layer : public Node {
public:
    Layer();
    static std::shared_ptr<Layer> create() { return make<Layer>(); }
};

// A layer filled with one colour, such as the dim behind a dialog.
class ColorLayer : public Layer {
public:
    explicit ColorLayer(Color4B color);
    ColorLayer(Color4B color, Size size);
    static std::shared_ptr<ColorLayer> create(Color4B color) { return make<ColorLayer>(color); }
    void draw(Renderer& renderer, const AffineTransform& world) override;
};

}  // namespace engine
