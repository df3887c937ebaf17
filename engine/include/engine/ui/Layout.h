#pragma once
// A panel: a widget that holds other widgets, with an optional background (a colour, a picture or both; the
// picture 9-sliced to the panel's size when asked) and optional clipping of its children to its box.
// Its type says how its widget children are placed: absolute (where they are put), vertical or horizontal
// (stacked in child order from the top or from the left, spaced by their margins), or relative (each
// aligned to an edge or a corner of the panel by its layout parameter). A panel places its widgets when it
// enters the scene, when its size or type changes, when a widget's parameter or size changes, and when
// doLayout() is called (after adding widgets in code to a panel that is not yet on screen).
//
// A panel's anchor is its lower-left corner (0, 0) unless changed.
#include <memory>
#include <optional>
#include <string>

#include "engine/ui/Widget.h"

namespace engine::ui {

namespace detail {
class Picture;
}

enum class LayoutType { Absolute, Vertical, Horizontal, Relative };

class Layout;
using LayoutPtr = std::shared_ptr<Layout>;

class Layout : public Widget {
public:
    Layout();
    ~Layout() override;
    static LayoutPtr create() { return make<Layout>(); }

    void setLayoutType(LayoutType type);
    LayoutType getLayoutType() const { return layoutType_; }
    // Places the widget children by their layout parameters (nothing for an absolute panel).
    virtual void doLayout();

    // --- Background ---
    void setBackgroundColor(Color3B color);
    void setBackgroundColorOpacity(unsigned char opacity);
    void removeBackgroundColor();
    std::optional<Color3B> getBackgroundColor() const { return backgroundColor_; }
    unsigned char getBackgroundColorOpacity() const { return backgroundOpacity_; }
    // An empty name removes the picture. False (logged) when it cannot be found.
    bool setBackgroundImage(const std::string& name, TextureResType type = TextureResType::Local);
    const std::string& getBackgroundImageName() const;
    void setBackgroundImageScale9Enabled(bool enabled);
    bool isBackgroundImageScale9Enabled() const;
    void setBackgroundImageCapInsets(const Rect& capInsets);
    Node* getBackgroundImageRenderer() const;

    // --- Clipping ---
    void setClippingEnabled(bool enabled);
    bool isClippingEnabled() const { return clipping_; }
    // The panel's box on screen.
    Rect getWorldRect() const;

    void onEnter() override;
    void visit(Renderer& renderer, const AffineTransform& parentTransform) override;

protected:
    void onSizeChanged() override;
    // A widget child changed what it asks of the panel.
    virtual void onChildLayoutChanged();
    friend class Widget;

private:
    void stack(bool vertical);
    void alignRelative();

    LayoutType layoutType_ = LayoutType::Absolute;
    std::optional<Color3B> backgroundColor_;
    unsigned char backgroundOpacity_ = 255;
    std::unique_ptr<detail::Picture> background_;
    bool clipping_ = false;
    bool entering_ = false;
};

}  // namespace engine::ui
