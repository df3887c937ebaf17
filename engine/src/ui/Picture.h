#pragma once
// A widget's picture: a sprite (or a 9-slice sprite) from a file or a sheet's frame, kept as a child of the
// widget at a fixed z and centred in a box of the widget's space. A 9-slice picture is stretched to the box;
// a plain one keeps its own size. The widgets share this for their looks, backgrounds and bars.
#include <string>

#include "engine/Node.h"
#include "engine/ui/WidgetTypes.h"

namespace engine::ui::detail {

class Picture {
public:
    Picture(Node& owner, int z) : owner_(owner), z_(z) {}
    ~Picture() = default;
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    // Shows the named picture; an empty name shows none. False when it cannot be found (logged).
    bool load(const std::string& name, TextureResType type);
    void setScale9(bool enabled);
    bool isScale9() const { return scale9_; }
    void setCapInsets(const Rect& capInsets);
    Rect getCapInsets() const { return capInsets_; }

    // Whether a picture is shown.
    bool isLoaded() const { return loaded_; }
    const std::string& getName() const { return name_; }
    TextureResType getType() const { return type_; }
    // The picture's own size (zero when none is loaded).
    Size getOriginalSize() const { return originalSize_; }
    // The size a widget showing this picture takes, given its current size: the picture's own, unless the
    // picture is 9-sliced and the widget already has a size. Unchanged while no picture is loaded.
    Size adaptedSize(Size current) const {
        if (!loaded_) return current;
        return scale9_ && current.width > 0 && current.height > 0 ? current : originalSize_;
    }

    void fit(Size box);
    void setVisible(bool visible);
    Node* getNode() const { return node_.get(); }

private:
    void rebuild();

    Node& owner_;
    int z_;
    std::string name_;
    TextureResType type_ = TextureResType::Local;
    bool scale9_ = false;
    Rect capInsets_;
    bool loaded_ = false;
    bool visible_ = true;
    Size originalSize_;
    Size box_;
    NodePtr node_;
};

}  // namespace engine::ui::detail
