#pragma once
// A progress bar: a picture shown only up to a percentage of its width, filling from the left (or from
// the right). Its size is the picture's own size unless the picture is 9-sliced.
#include <memory>
#include <string>

#include "engine/ui/Widget.h"

namespace engine::ui {

namespace detail {
class Picture;
}

class ProgressBar;
using ProgressBarPtr = std::shared_ptr<ProgressBar>;

class ProgressBar : public Widget {
public:
    enum class Direction { Left, Right };  // the side the fill starts from

    ProgressBar();
    ~ProgressBar() override;
    static ProgressBarPtr create();
    static ProgressBarPtr create(const std::string& name, TextureResType type = TextureResType::Local,
                                double percent = 0);

    bool loadTexture(const std::string& name, TextureResType type = TextureResType::Local);
    const std::string& getTextureName() const;
    void setScale9Enabled(bool enabled);
    void setCapInsets(const Rect& capInsets);
    // Kept within 0..100.
    void setPercent(double percent);
    double getPercent() const { return percent_; }
    void setDirection(Direction direction);
    Direction getDirection() const { return direction_; }
    // The part of the content box that is shown, in the bar's space.
    Rect getFillRect() const;

    void visit(Renderer& renderer, const AffineTransform& parentTransform) override;

protected:
    void onSizeChanged() override;

private:
    std::unique_ptr<detail::Picture> picture_;
    double percent_ = 0;
    Direction direction_ = Direction::Left;
};

}  // namespace engine::ui
