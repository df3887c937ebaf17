#pragma once
// A tutorial text step: the screen dims and a bubble shows a text, the tutorial's mascot and a red hint,
// optionally beside a preview of the player's plane. While shown it swallows every touch; the first touch
// that ends runs the callback once (the callback's owner removes the overlay). While hidden it lets touches
// pass. The screen that opens it adds it to the running scene at a z-order and tag of its own.
#include <functional>
#include <memory>
#include <string_view>

#include "engine/BitmapLabel.h"
#include "engine/NineSliceSprite.h"
#include "engine/Scene.h"

class TextGuideLayer : public engine::ColorLayer {
public:
    using Callback = std::function<void()>;
    // Builds the plane shown beside the text (the battle's plane preview of type 1).
    using PlanePreviewFactory = std::function<engine::NodePtr()>;

    static constexpr engine::Color4B kDimColor{0, 0, 0, 110};
    static constexpr double kBubbleWidth = 556;
    static constexpr const char* kFont = "res/guide/guidefont.fnt";
    static constexpr const char* kMascotFile = "res/guide/NewAnimation2";
    static constexpr const char* kMascotArmature = "NewAnimation2";

    TextGuideLayer();
    static std::shared_ptr<TextGuideLayer> create();

    // Shows the bubble centred on `pos`; its height is size.height and size.width sets the text's width.
    void showTextGuideLayer(std::string_view text, engine::Vec2 pos, engine::Size size, Callback callback = {});
    // The same with the plane preview on the bubble's left third and the text on the right two thirds.
    void showTextGuideLayerWithPlayer(std::string_view text, engine::Vec2 pos, engine::Size size,
                                      Callback callback = {});

    // Who builds the plane preview. Until the plane exists the preview is an empty node (the ring still
    // shows); the plane's module installs its own factory.
    static void setPlanePreviewFactory(PlanePreviewFactory factory);

    engine::NineSliceSprite* getBubble() const { return bubble_.get(); }
    engine::BitmapLabel* getTextLabel() const { return text_.get(); }
    engine::Node* getMascot() const { return mascot_.get(); }
    engine::BitmapLabel* getHintLabel() const { return hint_.get(); }
    // Null until a step with the plane preview is shown.
    engine::Node* getPlanePreview() const { return preview_.get(); }
    bool hasCallback() const { return static_cast<bool>(callback_); }

private:
    void showBubble(std::string_view text, engine::Vec2 pos, engine::Size size, Callback callback);
    void addPlanePreview(double bubbleHeight);
    void onTouchEnded();

    engine::NineSliceSpritePtr bubble_;
    engine::BitmapLabelPtr text_;
    engine::NodePtr mascot_;
    engine::BitmapLabelPtr hint_;
    engine::NodePtr preview_;
    Callback callback_;
};
