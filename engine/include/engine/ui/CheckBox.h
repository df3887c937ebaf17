#pragma once
// A check box: a box (a second box picture while held down), a mark shown while selected, and dimmed
// pictures for both. A tap (released inside) toggles it and calls the change callback; setSelected() from
// code changes it silently. Disabled, it ignores taps and keeps its normal look; dimmed (not bright), it
// shows the dimmed pictures. It carries one number for the screen's own use (a price, a feed value).
// Touch-enabled from the start; its size is the box picture's.
#include <functional>
#include <memory>
#include <string>

#include "engine/ui/Widget.h"

namespace engine::ui {

namespace detail {
class Picture;
}

class CheckBox;
using CheckBoxPtr = std::shared_ptr<CheckBox>;

class CheckBox : public Widget {
public:
    using ChangeCallback = std::function<void(CheckBox* sender, bool selected)>;

    CheckBox();
    ~CheckBox() override;
    static CheckBoxPtr create();
    static CheckBoxPtr create(const std::string& background, const std::string& backgroundSelected,
                              const std::string& cross, const std::string& backgroundDisabled,
                              const std::string& crossDisabled, TextureResType type = TextureResType::Local);

    // Empty names leave that picture out. False when a named picture cannot be found (logged).
    bool loadTextures(const std::string& background, const std::string& backgroundSelected,
                      const std::string& cross, const std::string& backgroundDisabled,
                      const std::string& crossDisabled, TextureResType type = TextureResType::Local);

    enum class Part { Background, BackgroundSelected, Cross, BackgroundDisabled, CrossDisabled };
    bool loadTexture(Part part, const std::string& name, TextureResType type = TextureResType::Local);

    bool isSelected() const { return selected_; }
    // Never calls the change callback.
    void setSelected(bool selected);
    void onChange(ChangeCallback callback) { changeCallback_ = std::move(callback); }

    void setUserValue(double value) { userValue_ = value; }
    double getUserValue() const { return userValue_; }

    // Whether that picture is showing now.
    bool isShowing(Part part) const;

protected:
    void onSizeChanged() override;
    void onLooksChanged() override;
    void onTouchReleased(const Touch& touch, bool inside) override;

private:
    detail::Picture& picture(Part part) const;

    std::unique_ptr<detail::Picture> background_, backgroundSelected_, cross_, backgroundDisabled_, crossDisabled_;
    bool selected_ = false;
    double userValue_ = 0;
    ChangeCallback changeCallback_;
};

}  // namespace engine::ui
