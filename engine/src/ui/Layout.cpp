/*
 * Places child widgets inside a panel and draws the panel's background and clip. `doLayout` picks
 * the pass by layout type: `stack` runs a cursor down or across, `alignRelative` puts each child
 * by its own parameter, and an absolute layout moves nothing. Both passes find the anchor's
 * position with `place`, measuring y down from the top, and turn it over with `fromTop` at the
 * end. A change of size, type or child runs the pass again, except while children are entering,
 * when a single pass at the end of onEnter does the work.
 */
#include "engine/ui/Layout.h"

#include "engine/Renderer.h"
#include "ui/Picture.h"

namespace engine::ui {
namespace {

enum class Side { Start, Center, End };

// Where a widget's anchor goes along one axis of a box of `length`: its start kept `before` off the
// start, its end `after` off the end, or its middle on the box's middle.
double place(Side side, double length, double size, double anchor, double before, double after) {
    // With a length of 200, a size of 50, an anchor of 0.5 and margins of 10, Start gives 10 + 25
    // = 35, Center gives 100 and End gives 200 - 10 - 25 = 165. Center ignores both margins.
    switch (side) {
        case Side::Start: return before + anchor * size;
        case Side::Center: return length / 2 + (anchor - 0.5) * size;
        case Side::End: return length - after - (1 - anchor) * size;
    }
    return 0;
}

struct Alignment {
    Side horizontal;
    Side vertical;  // Start is the top
};

Alignment alignmentOf(RelativeAlign align) {
    switch (align) {
        case RelativeAlign::None:
        case RelativeAlign::ParentTopLeft: return {Side::Start, Side::Start};
        case RelativeAlign::ParentTopCenterHorizontal: return {Side::Center, Side::Start};
        case RelativeAlign::ParentTopRight: return {Side::End, Side::Start};
        case RelativeAlign::ParentLeftCenterVertical: return {Side::Start, Side::Center};
        case RelativeAlign::CenterInParent: return {Side::Center, Side::Center};
        case RelativeAlign::ParentRightCenterVertical: return {Side::End, Side::Center};
        case RelativeAlign::ParentLeftBottom: return {Side::Start, Side::End};
        case RelativeAlign::ParentBottomCenterHorizontal: return {Side::Center, Side::End};
        case RelativeAlign::ParentRightBottom: return {Side::End, Side::End};
    }
    return {Side::Start, Side::Start};
}

Side acrossColumn(LinearGravity gravity) {
    // A gravity for the other axis, such as Top in a column, counts as Start, the left edge.
    if (gravity == LinearGravity::Right) return Side::End;
    if (gravity == LinearGravity::CenterHorizontal) return Side::Center;
    return Side::Start;
}

Side acrossRow(LinearGravity gravity) {
    if (gravity == LinearGravity::Bottom) return Side::End;
    if (gravity == LinearGravity::CenterVertical) return Side::Center;
    return Side::Start;
}

// y measured down from the top of a box of `height`, to the usual y up.
double fromTop(double height, double yDown) { return height - yDown; }

}  // namespace

Layout::Layout() { setAnchorPoint({0, 0}); }

Layout::~Layout() = default;

void Layout::setLayoutType(LayoutType type) {
    if (layoutType_ == type) return;
    layoutType_ = type;
    doLayout();
}

void Layout::onEnter() {
    // Changes reported by children while they enter would each lay out the whole panel; the flag
    // drops them and the one doLayout below covers them together.
    entering_ = true;
    Widget::onEnter();
    entering_ = false;
    doLayout();
}

void Layout::onChildLayoutChanged() {
    if (!entering_) doLayout();
}

void Layout::onSizeChanged() {
    if (background_) background_->fit(getContentSize());
    doLayout();
}

void Layout::doLayout() {
    switch (layoutType_) {
        case LayoutType::Absolute: return;
        case LayoutType::Vertical: return stack(true);
        case LayoutType::Horizontal: return stack(false);
        case LayoutType::Relative: return alignRelative();
    }
}

// Vertical: from the top down, each widget's margins around it; horizontal: from the left.
void Layout::stack(bool vertical) {
    const Size box = getContentSize();
    // The distance from the top or left edge already used up by earlier children, their margins
    // included.
    double cursor = 0;
    for (const auto& child : getChildren()) {
        auto* w = dynamic_cast<Widget*>(child.get());
        // Children that are not widgets are not moved and take no room.
        if (!w) continue;
        const LayoutParameter& p = w->getLayoutParameter();
        const Margin& m = p.margin;
        const Size s = w->getScaledSize();
        const Vec2 a = w->getAnchorPoint();
        if (vertical) {
            const double x = place(acrossColumn(p.gravity), box.width, s.width, a.x, m.left, m.right);
            // The length is 0 because Start does not read it. The anchor is turned to 1 - a.y
            // since y runs down here. Take a box 100 high, margins of 5, anchors at the bottom and
            // heights of 20 and 30: the first gets yDown 25, so y 75, and moves the cursor to 30;
            // the second gets yDown 65, so y 35.
            const double yDown = place(Side::Start, 0, s.height, 1 - a.y, cursor + m.top, 0);
            w->setPosition(x, fromTop(box.height, yDown));
            cursor += m.top + s.height + m.bottom;
        } else {
            const double x = place(Side::Start, 0, s.width, a.x, cursor + m.left, 0);
            const double yDown = place(acrossRow(p.gravity), box.height, s.height, 1 - a.y, m.top, m.bottom);
            w->setPosition(x, fromTop(box.height, yDown));
            cursor += m.left + s.width + m.right;
        }
    }
}

void Layout::alignRelative() {
    const Size box = getContentSize();
    for (const auto& child : getChildren()) {
        auto* w = dynamic_cast<Widget*>(child.get());
        // A child whose parameter is linear stays where it was put, even though its margins are
        // set.
        if (!w || w->getLayoutParameter().type != LayoutParameter::Type::Relative) continue;
        const LayoutParameter& p = w->getLayoutParameter();
        const Alignment align = alignmentOf(p.align);
        const Size s = w->getScaledSize();
        const Vec2 a = w->getAnchorPoint();
        const double x = place(align.horizontal, box.width, s.width, a.x, p.margin.left, p.margin.right);
        // A bottom-aligned child 20 high, anchored at its bottom with a bottom margin of 10, gets
        // yDown 100 - 10 - 0 = 90 in a box 100 high, so y 10.
        const double yDown = place(align.vertical, box.height, s.height, 1 - a.y, p.margin.top, p.margin.bottom);
        w->setPosition(x, fromTop(box.height, yDown));
    }
}

// --- Background ---

void Layout::setBackgroundColor(Color3B color) {
    backgroundColor_ = color;
    markDrawChanged();
}

void Layout::setBackgroundColorOpacity(unsigned char opacity) {
    // Has no visible effect until a background colour is set as well.
    backgroundOpacity_ = opacity;
    markDrawChanged();
}

void Layout::removeBackgroundColor() {
    backgroundColor_.reset();
    markDrawChanged();
}

void Layout::setClippingEnabled(bool enabled) {
    clipping_ = enabled;
    markDrawChanged();
}

bool Layout::setBackgroundImage(const std::string& name, TextureResType type) {
    // Made on first use by whichever background image setter comes first, so these setters work in
    // any order.
    if (!background_) background_ = std::make_unique<detail::Picture>(*this, kRendererZ);
    const bool ok = background_->load(name, type);
    background_->fit(getContentSize());
    return ok;
}

const std::string& Layout::getBackgroundImageName() const {
    // Static, because the method returns a reference that must outlive the call.
    static const std::string none;
    return background_ ? background_->getName() : none;
}

void Layout::setBackgroundImageScale9Enabled(bool enabled) {
    if (!background_) background_ = std::make_unique<detail::Picture>(*this, kRendererZ);
    background_->setScale9(enabled);
    background_->fit(getContentSize());
}

bool Layout::isBackgroundImageScale9Enabled() const { return background_ && background_->isScale9(); }

void Layout::setBackgroundImageCapInsets(const Rect& capInsets) {
    if (!background_) background_ = std::make_unique<detail::Picture>(*this, kRendererZ);
    background_->setCapInsets(capInsets);
}

Node* Layout::getBackgroundImageRenderer() const { return background_ ? background_->getNode() : nullptr; }

// --- Drawing ---

Rect Layout::getWorldRect() const {
    const Size size = getContentSize();
    return getNodeToWorldTransform().applyToRect({0, 0, size.width, size.height});
}

void Layout::visit(Renderer& renderer, const AffineTransform& parentTransform) {
    if (!isVisible()) return;
    const AffineTransform world = parentTransform.concat(getNodeToParentTransform());
    const Size size = getContentSize();
    if (clipping_) {
        // The rectangle drawn between beginClip and applyClip is the shape to clip to, not
        // something to see. It uses the full transform, so a rotated panel clips along its rotated
        // edges.
        renderer.beginClip(false, 1);
        renderer.drawSolidRect(world, size, {255, 255, 255, 255});
        renderer.applyClip();
    }
    if (backgroundColor_) {
        const Color3B tint = getDisplayedColor();
        // Scales one byte by another, with 255 as one: 200 and 128 give 25600 / 255 = 100, rounded
        // down. The product is an int, so it does not overflow.
        auto mul = [](unsigned char a, unsigned char b) { return static_cast<unsigned char>(a * b / 255); };
        renderer.drawSolidRect(world, size,
                               {mul(backgroundColor_->r, tint.r), mul(backgroundColor_->g, tint.g),
                                mul(backgroundColor_->b, tint.b), mul(backgroundOpacity_, getDisplayedOpacity())});
    }
    // Gets the parent's transform, as this method did, not `world`, which already includes the
    // panel's own. The colour is drawn before it and so lies under the children.
    Widget::visit(renderer, parentTransform);
    // Must match the beginClip above; a return in between would leave the clip open for whatever
    // is drawn next.
    if (clipping_) renderer.endClip();
}

}  // namespace engine::ui
