/*
 * Keeps the node tree and walks it to draw. Changes to the child list or the looks mark a node and
 * its ancestors, and visit() reads the mark to choose between drawing a subtree afresh, recording
 * it on a tape and replaying that tape. Children are stored sorted by z; a removal can leave an
 * empty slot, so loops over the list must allow for nulls until closeHoles() packs it. Enter and
 * exit run down the tree. Timers, actions and listeners live in the Director's managers, filed by
 * node, so cleanup() and the destructor have to withdraw them there.
 */
#include "engine/Node.h"

#include <algorithm>
#include <cstring>

#include "engine/Action.h"
#include "engine/ActionManager.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Renderer.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "core/DrawTape.h"

namespace engine {
namespace {

uint64_t nextArrival() {
    static uint64_t counter = 0;
    return ++counter;
}

// Counts insertions, removals and z changes among siblings in all trees together, so an equal
// value means no child list was reshaped in between; moves and colour changes leave it alone.
uint64_t g_treeRevision = 0;

// Equal transforms give equal keys; two that differ almost never do, and when they do a subtree is only
// recorded once more than it needs (what it replays is checked against the transform itself).
uint64_t placementKey(const AffineTransform& t) {
    uint64_t key = 0xcbf29ce484222325ull;
    for (double v : {t.a, t.b, t.c, t.d, t.tx, t.ty}) {
        uint64_t bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        // Multiplying after each value makes the order count, so a transform with tx and ty
        // swapped gets a different key.
        key = (key ^ bits) * 0x100000001b3ull;
    }
    return key;
}

}  // namespace

Node::Node() : orderOfArrival_(nextArrival()) {}

uint64_t Node::treeRevision() { return g_treeRevision; }

Node::~Node() {
    // Children may outlive this node through other shared pointers, and must not keep a parent
    // pointer to freed memory.
    for (auto& child : children_)
        if (child) child->parent_ = nullptr;
    // The Scheduler holds raw pointers to its targets, so its entries must go before the memory
    // does. current() may give null, and then there is nothing to withdraw from.
    if (Director* d = Director::current()) {
        d->getScheduler().unscheduleAllForNode(this);
        d->getActionManager().removeAllActionsFromTarget(this);
        d->getEventDispatcher().removeEventListenersForTarget(this);
    }
}

// --- Tree ---

void Node::addChild(NodePtr child) {
    // Read before the move: inside one call the parameter might be built first, leaving child null
    // by the time its z is read.
    const int z = child ? child->localZOrder_ : 0;
    addChild(std::move(child), z);
}

void Node::addChild(NodePtr child, int localZOrder) {
    if (!child) return;
    if (child->parent_) {
        logError("addChild: the node already has a parent");
        return;
    }
    insertChild(std::move(child), localZOrder);
}

void Node::addChild(NodePtr child, int localZOrder, int tag) {
    // Set before the insertion, since a running parent calls onEnter() from inside it and that
    // code may look at the tag.
    if (child) child->tag_ = tag;
    addChild(std::move(child), localZOrder);
}

void Node::addChild(NodePtr child, int localZOrder, std::string_view name) {
    if (child) child->name_ = name;
    addChild(std::move(child), localZOrder);
}

void Node::insertChild(NodePtr child, int localZOrder) {
    child->localZOrder_ = localZOrder;
    child->orderOfArrival_ = nextArrival();
    child->parent_ = this;
    ++g_treeRevision;
    markDrawChanged();
    Node* raw = child.get();
    // Children stay sorted by z; a newcomer goes behind the siblings of its z, most often at the end.
    if (children_.empty() || children_.back()->localZOrder_ <= localZOrder) {
        raw->indexInParent_ = children_.size();
        children_.push_back(std::move(child));
    } else {
        // The search reads z through each pointer, so no slot may be empty. back() above needs no
        // packing, because detachChild() trims empty slots from the end.
        closeHoles();
        // With z values 0, 0, 5 a new child of z 0 lands at index 2, and only the slots from there
        // on are renumbered.
        auto at = std::upper_bound(children_.begin(), children_.end(), localZOrder,
                                   [](int z, const NodePtr& n) { return z < n->localZOrder_; });
        const auto index = static_cast<size_t>(at - children_.begin());
        children_.insert(at, std::move(child));
        renumberChildren(index);
    }
    // Looks come before onEnter(), so code run there already sees the inherited opacity and
    // colour.
    raw->updateDisplayedOpacity(cascadeOpacity_ ? displayedOpacity_ : 255);
    raw->updateDisplayedColor(cascadeColor_ ? displayedColor_ : Color3B::white());
    if (running_) raw->onEnter();
}

void Node::closeHoles() const {
    size_t kept = 0;
    for (size_t i = 0; i < children_.size(); ++i) {
        if (!children_[i]) continue;
        if (kept != i) children_[kept] = std::move(children_[i]);
        children_[kept]->indexInParent_ = kept;
        ++kept;
    }
    children_.resize(kept);
    holes_ = 0;
}

void Node::renumberChildren(size_t from) {
    for (size_t i = from; i < children_.size(); ++i)
        if (children_[i]) children_[i]->indexInParent_ = i;
}

// Empties the child's slot instead of erasing it, so the indices of the other children still hold
// for a loop that is walking the list when the removal happens.
void Node::detachChild(size_t index, bool cleanup) {
    NodePtr child = children_[index];
    if (child->running_) child->onExit();
    if (cleanup) child->cleanup();
    // Exiting may have moved the child, or taken it out already.
    if (child->parent_ == this) {
        size_t at = child->indexInParent_;
        if (at >= children_.size() || children_[at] != child) {
            at = static_cast<size_t>(std::find(children_.begin(), children_.end(), child) - children_.begin());
        }
        if (at < children_.size()) {
            children_[at].reset();
            ++holes_;
            // Keeps the last slot filled, which insertChild() and removeAllChildren() rely on.
            // From A, B, C, removing B leaves A, empty, C with one hole; removing C then trims
            // both slots and the count is back to 0.
            while (!children_.empty() && !children_.back()) {
                children_.pop_back();
                --holes_;
            }
        }
        ++g_treeRevision;
        markDrawChanged();
    }
    child->parent_ = nullptr;
    // Hands the reference on instead of dropping it here, so a node can remove itself in its own
    // callback and still return into live memory.
    Director::instance().releaseLater(std::move(child));
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this) return;
    const size_t at = child->indexInParent_;
    if (at < children_.size() && children_[at].get() == child) detachChild(at, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* n = getChildByTag(tag)) removeChild(n, cleanup);
}

void Node::removeChildByName(std::string_view name, bool cleanup) {
    if (Node* n = getChildByName(name)) removeChild(n, cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    // The last child is never a hole.
    while (!children_.empty()) detachChild(children_.size() - 1, cleanup);
}

void Node::removeFromParent(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

Node* Node::getChildByTag(int tag) const {
    for (const auto& c : children_)
        if (c && c->tag_ == tag) return c.get();
    return nullptr;
}

Node* Node::getChildByName(std::string_view name) const {
    for (const auto& c : children_)
        if (c && c->name_ == name) return c.get();
    return nullptr;
}

// fn may add or remove children: it is given those present at the start, including ones removed
// meanwhile, and none added later.
void Node::forEachChild(const std::function<void(Node*)>& fn) const {
    // Removed nodes live until the end of the frame, so the raw pointers stay valid.
    std::vector<Node*> snapshot;
    snapshot.reserve(getChildrenCount());
    for (const auto& c : children_)
        if (c) snapshot.push_back(c.get());
    for (Node* n : snapshot) fn(n);
}

// Takes the node out of the sorted list and puts it back behind the siblings of its new z. This
// happens even when z is unchanged, so setting the same value again makes the node draw after its
// equals.
void Node::setLocalZOrder(int z) {
    if (!parent_) {
        localZOrder_ = z;
        return;
    }
    // Packing may change indexInParent_, so it comes before the index is read; the search below
    // also needs a list without empty slots.
    parent_->closeHoles();
    auto& siblings = parent_->children_;
    const size_t from = indexInParent_;
    NodePtr self = siblings[from];
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(from));
    ++g_treeRevision;
    parent_->markDrawChanged();
    localZOrder_ = z;
    orderOfArrival_ = nextArrival();
    auto at = std::upper_bound(siblings.begin(), siblings.end(), z,
                               [](int zz, const NodePtr& n) { return zz < n->localZOrder_; });
    const auto to = static_cast<size_t>(at - siblings.begin());
    siblings.insert(at, std::move(self));
    parent_->renumberChildren(std::min(from, to));
}

// --- Geometry ---

void Node::setPosition(Vec2 p) {
    // Most nodes are placed again each frame where they stood; that changes nothing drawn.
    if (p == position_) return;
    position_ = p;
    markTransformDirty();
}

void Node::setAnchorPoint(Vec2 a) {
    anchorPoint_ = a;
    markTransformDirty();
}

Vec2 Node::getAnchorPointInPoints() const {
    return {anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height};
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    ignoreAnchor_ = ignore;
    markTransformDirty();
}

void Node::setContentSize(Size s) {
    contentSize_ = s;
    markTransformDirty();
}

void Node::setScale(double sx, double sy) {
    scaleX_ = sx;
    scaleY_ = sy;
    markTransformDirty();
}

void Node::setRotation(double degrees) {
    rotationX_ = rotationY_ = degrees;
    markTransformDirty();
}

void Node::setRotationSkewX(double degrees) {
    rotationX_ = degrees;
    markTransformDirty();
}

void Node::setRotationSkewY(double degrees) {
    rotationY_ = degrees;
    markTransformDirty();
}

void Node::setSkewX(double degrees) {
    skewX_ = degrees;
    markTransformDirty();
}

void Node::setSkewY(double degrees) {
    skewY_ = degrees;
    markTransformDirty();
}

// Builds the matrix on the first call after a change and returns the stored one until the next. An
// ignored anchor stays at 0,0, so the position then places the node's origin; otherwise a 120 by
// 120 node anchored at 0.5, 0.5 has its point 60,60 put there.
AffineTransform Node::getNodeToParentTransform() const {
    if (!transformDirty_) return transform_;
    Placement place{position_, rotationX_, rotationY_, scaleX_, scaleY_, skewX_, skewY_, {}};
    if (!ignoreAnchor_) place.anchor = getAnchorPointInPoints();
    transform_ = place.toTransform();
    transformDirty_ = false;
    return transform_;
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    for (const Node* p = parent_; p; p = p->parent_) t = p->getNodeToParentTransform().concat(t);
    return t;
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().applyToRect({0, 0, contentSize_.width, contentSize_.height});
}

// --- Looks ---

void Node::setOpacity(unsigned char o) {
    opacity_ = o;
    unsigned char parentOpacity = 255;
    if (parent_ && parent_->cascadeOpacity_) parentOpacity = parent_->displayedOpacity_;
    updateDisplayedOpacity(parentOpacity);
}

// Integer division rounds down: 128 under a parent's 128 shows as 64. The whole subtree is walked
// and the hook called even when the value stays the same; only the draw mark depends on a change.
void Node::updateDisplayedOpacity(unsigned char parentOpacity) {
    const auto shown = static_cast<unsigned char>(opacity_ * parentOpacity / 255);
    if (shown != displayedOpacity_) markDrawChanged();
    displayedOpacity_ = shown;
    onDisplayedLooksChanged();
    for (auto& c : children_)
        if (c) c->updateDisplayedOpacity(cascadeOpacity_ ? displayedOpacity_ : 255);
}

void Node::setColor(Color3B c) {
    color_ = c;
    Color3B parentColor = Color3B::white();
    if (parent_ && parent_->cascadeColor_) parentColor = parent_->displayedColor_;
    updateDisplayedColor(parentColor);
}

void Node::updateDisplayedColor(Color3B pc) {
    const Color3B shown{static_cast<unsigned char>(color_.r * pc.r / 255),
                        static_cast<unsigned char>(color_.g * pc.g / 255),
                        static_cast<unsigned char>(color_.b * pc.b / 255)};
    if (!(shown == displayedColor_)) markDrawChanged();
    displayedColor_ = shown;
    onDisplayedLooksChanged();
    for (auto& c : children_)
        if (c) c->updateDisplayedColor(cascadeColor_ ? displayedColor_ : Color3B::white());
}

void Node::setCascadeOpacityEnabled(bool on) {
    cascadeOpacity_ = on;
    for (auto& c : children_)
        if (c) c->updateDisplayedOpacity(on ? displayedOpacity_ : 255);
}

void Node::setCascadeColorEnabled(bool on) {
    cascadeColor_ = on;
    for (auto& c : children_)
        if (c) c->updateDisplayedColor(on ? displayedColor_ : Color3B::white());
}

void Node::setVisible(bool v) {
    if (v == visible_) return;
    visible_ = v;
    markDrawChanged();
}

bool Node::isVisibleInTree() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->visible_) return false;
    return true;
}

// --- Lifecycle ---

void Node::onEnter() {
    // Set before the loop, so that a child added by a callback during it enters at once through
    // insertChild(), and the loop then passes over it as running. The size is read on each turn
    // because such callbacks can change the list.
    running_ = true;
    for (size_t i = 0; i < children_.size(); ++i) {
        Node* c = children_[i].get();
        if (c && !c->running_) c->onEnter();
    }
    if (onEnterCallback_) onEnterCallback_();
}

void Node::onExit() {
    // The reverse of onEnter(): the callback runs while the subtree is still running, then the
    // flag drops before the children leave, so a child added from then on is not entered.
    if (onExitCallback_) onExitCallback_();
    running_ = false;
    for (size_t i = 0; i < children_.size(); ++i) {
        Node* c = children_[i].get();
        if (c && c->running_) c->onExit();
    }
}

// Withdraws actions, timers and listeners for the whole subtree. A removal without cleanup leaves
// them registered, so the node can be added again with them in place.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    if (Director* d = Director::current()) d->getEventDispatcher().removeEventListenersForTarget(this);
    for (size_t i = 0; i < children_.size(); ++i)
        if (children_[i]) children_[i]->cleanup();
}

// --- Scheduling ---

void Node::scheduleUpdate(UpdateFn fn) { Director::instance().getScheduler().scheduleUpdateForNode(this, std::move(fn)); }

void Node::unscheduleUpdate() { Director::instance().getScheduler().unscheduleUpdateForNode(this); }

void Node::schedule(const std::string& key, TimerFn fn, double interval, unsigned repeat, double delay) {
    Director::instance().getScheduler().scheduleForNode(this, key, std::move(fn), interval, repeat, delay);
}

void Node::schedule(const std::string& key, TimerFn fn, double interval) {
    schedule(key, std::move(fn), interval, kForever, 0);
}

void Node::scheduleOnce(const std::string& key, double delay, std::function<void()> fn) {
    schedule(key, [fn = std::move(fn)](double) { fn(); }, 0, 1, delay);
}

void Node::unschedule(const std::string& key) { Director::instance().getScheduler().unscheduleForNode(this, key); }

bool Node::isScheduled(const std::string& key) const {
    return Director::instance().getScheduler().isScheduledForNode(this, key);
}

void Node::unscheduleAllCallbacks() {
    if (Director* d = Director::current()) d->getScheduler().unscheduleAllForNode(this);
}

// --- Actions ---

Action* Node::runAction(ActionPtr action) {
    Action* raw = action.get();
    Director::instance().getActionManager().addAction(std::move(action), this);
    return raw;
}

void Node::stopAllActions() {
    if (Director* d = Director::current()) d->getActionManager().removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) { Director::instance().getActionManager().removeAction(action); }

void Node::stopActionByTag(int tag) { Director::instance().getActionManager().removeActionByTag(tag, this); }

void Node::stopAllActionsByTag(int tag) {
    Director::instance().getActionManager().removeAllActionsByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const { return Director::instance().getActionManager().getActionByTag(tag, this); }

size_t Node::getNumberOfRunningActions() const {
    return Director::instance().getActionManager().numberOfRunningActionsInTarget(this);
}

void Node::pause() { paused_ = true; }
void Node::resume() { paused_ = false; }

// --- Drawing ---

void Node::markDrawChanged() {
    // Up to the root every time: a node whose subtree was not visited (hidden, or sent from a tape) may hold
    // a stale mark, so no mark met on the way says its ancestors know.
    for (Node* n = this; n; n = n->parent_) n->drawChanged_ = true;
}

void Node::visit(Renderer& renderer, const AffineTransform& parentTransform) {
    if (!visible_) return;
    // The mark is taken and cleared before drawing, so a change made while drawing counts for the
    // next visit. A hidden node returns earlier and keeps its mark until it is shown.
    const bool changed = drawChanged_;
    drawChanged_ = false;
    if (changed && tape_) tape_->clear();
    if (children_.empty() || !renderer.isDrawing()) {
        // No tape is made for a childless node, but an ancestor may be recording. A draw that
        // cannot be kept has to spoil that recording, or a replay would repeat its old output.
        if (DrawTape::recording() && !drawIsKept()) DrawTape::spoilRecording();
        visitTree(renderer, parentTransform);
    } else if (!drawIsKept()) {
        DrawTape::spoilRecording();
        tape_.reset();
        visitTree(renderer, parentTransform);
    } else {
        visitKept(renderer, parentTransform, changed);
    }
}

// A subtree is recorded on the first visit that finds it as it was, under the parent transform of the visit
// before: one that changes or moves every frame is drawn as it comes, and never pays for a recording nor
// for the memory of one.
void Node::visitKept(Renderer& renderer, const AffineTransform& parentTransform, bool changed) {
    const uint64_t placed = placementKey(parentTransform);
    // For a subtree that comes to rest after a change, the first visit draws and stores the key,
    // the second records, and the third can replay.
    const bool steady = !changed && placed == lastParentKey_;
    lastParentKey_ = placed;
    if (!steady) {
        if (tape_) tape_->clear();
        visitTree(renderer, parentTransform);
        return;
    }
    if (tape_ && tape_->replay(renderer, parentTransform)) return;
    // Something below cannot be replayed. The spoiled tape stays as a note of that, so a steady
    // subtree is drawn directly instead of being recorded in vain on each visit.
    if (tape_ && tape_->spoiled()) {
        visitTree(renderer, parentTransform);
        return;
    }
    if (!tape_) tape_ = std::make_unique<DrawTape>();
    tape_->record(renderer, parentTransform);
    visitTree(*tape_, parentTransform);
    tape_->stop();
}

void Node::visitTree(Renderer& renderer, const AffineTransform& parentTransform) {
    const AffineTransform world = parentTransform.concat(getNodeToParentTransform());
    // The first loop below stops at an empty slot. With holes left in, children of negative z
    // behind one would be drawn after this node instead of before it.
    if (holes_ > 0) closeHoles();
    // Index loop: a draw may not remove nodes, but a child list that shrinks must not be overrun.
    size_t i = 0;
    for (; i < children_.size() && children_[i] && children_[i]->localZOrder_ < 0; ++i)
        children_[i]->visit(renderer, world);
    draw(renderer, world);
    for (; i < children_.size(); ++i)
        if (children_[i]) children_[i]->visit(renderer, world);
}

void Node::draw(Renderer&, const AffineTransform&) {}

}  // namespace engine
