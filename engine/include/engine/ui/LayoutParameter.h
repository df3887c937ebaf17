#pragma once
// How a widget asks its parent panel to place it. A panel of the relative type aligns the widget to one of
// its own edges or corners, kept off them by the margins; a vertical or horizontal panel stacks its widgets
// in child order, the margins spacing them and the gravity placing them across. Margins along an axis on
// which the widget is centred are not used.

namespace engine::ui {

struct Margin {
    double left = 0, top = 0, right = 0, bottom = 0;
    constexpr bool operator==(const Margin&) const = default;
};

enum class RelativeAlign {
    None,
    ParentTopLeft,
    ParentTopCenterHorizontal,
    ParentTopRight,
    ParentLeftCenterVertical,
    CenterInParent,
    ParentRightCenterVertical,
    ParentLeftBottom,
    ParentBottomCenterHorizontal,
    ParentRightBottom,
};

enum class LinearGravity { None, Left, Top, Right, Bottom, CenterVertical, CenterHorizontal };

struct LayoutParameter {
    enum class Type { None, Linear, Relative };
    Type type = Type::None;
    Margin margin;
    LinearGravity gravity = LinearGravity::None;
    RelativeAlign align = RelativeAlign::None;

    static LayoutParameter relative(RelativeAlign align, Margin margin = {}) {
        return {Type::Relative, margin, LinearGravity::None, align};
    }
    static LayoutParameter linear(LinearGravity gravity, Margin margin = {}) {
        return {Type::Linear, margin, gravity, RelativeAlign::None};
    }
    bool operator==(const LayoutParameter&) const = default;
};

}  // namespace engine::ui
