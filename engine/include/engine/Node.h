#pragma once
// The node tree. Nodes are held by std::shared_ptr; a node's parent holds it while it is in the tree, and a
// removed node is kept until the end of the frame, so a node may remove itself (or a sibling) inside any
// callback and stay valid until the callback returns.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"

namespace engine {

class Node;
class Action;
class Renderer;
class DrawTape;
using NodePtr = std::shared_ptr<Node>;
using ActionPtr = std::shared_ptr<Action>;

// Builds a node of any kind: engine::make<Sprite>(...).
template <class T, class... Args>
std::shared_ptr<T> make(Args&&... args) {
    return std::make_shared<T>(std::forward<Args>(args)...);
}

inline constexpr int kInvalidTag = -1;

class Node : public std::enable_shared_from_this<Node> {
public:
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    static NodePtr create() { return make<Node>(); }
    NodePtr shared() { return shared_from_this(); }

    // --- Tree. Children are kept ordered by z, then by arrival. ---
    void addChild(NodePtr child);
    void addChild(NodePtr child, int localZOrder);
    void addChild(NodePtr child, int localZOrder, int tag);
    void addChild(NodePtr child, int localZOrder, std::string_view name);
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(std::string_view name, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);

    Node* getParent() const { return parent_; }
    const std::vector<NodePtr>& getChildren() const {
        if (holes_ > 0) closeHoles();
        return children_;
    }
    size_t getChildrenCount() const { return children_.size() - holes_; }
    Node* getChildByTag(int tag) const;
    Node* getChildByName(std::string_view name) const;
    template <class T>
    T* getChildByTag(int tag) const { return dynamic_cast<T*>(getChildByTag(tag)); }
    template <class T>
    T* getChildByName(std::string_view name) const { return dynamic_cast<T*>(getChildByName(name)); }
    // Calls fn for each child in order over a snapshot: fn may remove any child, itself included.
    void forEachChild(const std::function<void(Node*)>& fn) const;

    int getLocalZOrder() const { return localZOrder_; }
    // Moves the node behind its siblings of the new z, as if it had just arrived.
    void setLocalZOrder(int z);
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::string& getName() const { return name_; }
    void setName(std::string_view name) { name_ = name; }

    // --- Geometry. Position is the anchor's place in the parent's content box. ---
    Vec2 getPosition() const { return position_; }
    void setPosition(Vec2 p);
    void setPosition(double x, double y) { setPosition({x, y}); }
    double getPositionX() const { return position_.x; }
    double getPositionY() const { return position_.y; }
    void setPositionX(double x) { setPosition({x, position_.y}); }
    void setPositionY(double y) { setPosition({position_.x, y}); }
    Vec2 getAnchorPoint() const { return anchorPoint_; }
    void setAnchorPoint(Vec2 a);
    Vec2 getAnchorPointInPoints() const;
    // Scenes and full-screen layers place their lower-left corner at their position.
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }
    void setIgnoreAnchorPointForPosition(bool ignore);
    Size getContentSize() const { return contentSize_; }
    virtual void setContentSize(Size s);
    double getScale() const { return scaleX_; }
    double getScaleX() const { return scaleX_; }
    double getScaleY() const { return scaleY_; }
    void setScale(double s) { setScale(s, s); }
    void setScale(double sx, double sy);
    void setScaleX(double sx) { setScale(sx, scaleY_); }
    void setScaleY(double sy) { setScale(scaleX_, sy); }
    // Degrees, clockwise. setRotation turns both axes; the rotation read back is the vertical axis's.
    double getRotation() const { return rotationX_; }
    void setRotation(double degrees);
    // The two axes turned apart (a card seen flipping): X turns the vertical axis, Y the horizontal one.
    double getRotationSkewX() const { return rotationX_; }
    double getRotationSkewY() const { return rotationY_; }
    void setRotationSkewX(double degrees);
    void setRotationSkewY(double degrees);
    double getSkewX() const { return skewX_; }
    double getSkewY() const { return skewY_; }
    void setSkewX(double degrees);
    void setSkewY(double degrees);

    AffineTransform getNodeToParentTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }
    Vec2 toLocal(Vec2 world) const { return getWorldToNodeTransform().apply(world); }
    Vec2 toWorld(Vec2 local) const { return getNodeToWorldTransform().apply(local); }
    // Relative to the anchor point rather than the lower-left corner.
    Vec2 toLocalFromAnchor(Vec2 world) const { return toLocal(world) - getAnchorPointInPoints(); }
    Vec2 toWorldFromAnchor(Vec2 local) const { return toWorld(local + getAnchorPointInPoints()); }
    // The content box mapped into the parent's space (axis-aligned around a rotated node).
    Rect getBoundingBox() const;

    // --- Looks. Opacity and colour cascade to children that accept it (on by default). ---
    bool isVisible() const { return visible_; }
    virtual void setVisible(bool v);
    unsigned char getOpacity() const { return opacity_; }
    void setOpacity(unsigned char o);
    unsigned char getDisplayedOpacity() const { return displayedOpacity_; }
    Color3B getColor() const { return color_; }
    void setColor(Color3B c);
    Color3B getDisplayedColor() const { return displayedColor_; }
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    void setCascadeOpacityEnabled(bool on);
    bool isCascadeColorEnabled() const { return cascadeColor_; }
    void setCascadeColorEnabled(bool on);
    // True when this node and all its ancestors are visible.
    bool isVisibleInTree() const;

    // --- Lifecycle. onEnter/onExit run when the node joins or leaves the running scene. ---
    virtual void onEnter();
    virtual void onExit();
    // Stops the node's actions, timers and listeners, and those of its children.
    virtual void cleanup();
    bool isRunning() const { return running_; }
    // Callbacks for screens built in code without subclassing; they run after the node's own hooks.
    void setOnEnterCallback(std::function<void()> fn) { onEnterCallback_ = std::move(fn); }
    void setOnExitCallback(std::function<void()> fn) { onExitCallback_ = std::move(fn); }

    // --- Timers and per-frame updates, bound to this node. They run only while it is running and not paused.
    using UpdateFn = std::function<void(double dt)>;
    using TimerFn = std::function<void(double dt)>;
    // A new per-frame update replaces the old one.
    void scheduleUpdate(UpdateFn fn);
    void unscheduleUpdate();
    // Calls fn every `interval` seconds (0: every frame) `repeat` times in all (kForever: without end),
    // the first call `delay` seconds after scheduling (no delay: after one interval). Same key replaces.
    void schedule(const std::string& key, TimerFn fn, double interval, unsigned repeat, double delay);
    void schedule(const std::string& key, TimerFn fn, double interval = 0);
    void scheduleOnce(const std::string& key, double delay, std::function<void()> fn);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();

    // --- Actions. ---
    Action* runAction(ActionPtr action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    // Pauses this node's actions and timers (not its children's, not its listeners).
    void pause();
    void resume();
    bool isPaused() const { return paused_; }
    // Actions and timers advance only while this holds.
    bool isActive() const { return running_ && !paused_; }

    // --- Drawing. visit() draws the subtree in order: children with z < 0, the node, the rest. A subtree in
    // which nothing changed since the frame before sends the renderer what it sent then, without a walk. ---
    virtual void visit(Renderer& renderer, const AffineTransform& parentTransform);
    // Draws the node's own content; world is its node-to-world transform.
    virtual void draw(Renderer& renderer, const AffineTransform& world);
    // True when what this node's visit() and draw() send depends only on what the tree is told of (its
    // transform, looks, visibility, children, and what its own setters mark with markDrawChanged()), so it
    // may be sent again as it was while none of that changed. A class that overrides visit() or draw()
    // answers for itself; false keeps every subtree around it drawn afresh each frame.
    virtual bool drawIsKept() const { return true; }

protected:
    // Hooks for drawables that must react to changes of their displayed looks.
    virtual void onDisplayedLooksChanged() {}
    // What this node draws changed: the drawing kept by it and by every ancestor is sent no more.
    void markDrawChanged();

    // Counts every change to which nodes are where in a tree (children added, removed or reordered), so
    // what is worked out from the order of drawing is worked out again only after a change.
    static uint64_t treeRevision();

private:
    friend class ActionManager;
    friend class EventDispatcher;
    friend class Scheduler;
    static constexpr size_t kNoEntry = SIZE_MAX;

    void insertChild(NodePtr child, int localZOrder);
    void detachChild(size_t index, bool cleanup);
    // A removed child leaves a hole, closed on the next walk of the list, so removing one costs the same
    // however many siblings it has.
    void closeHoles() const;
    void renumberChildren(size_t from);
    void updateDisplayedOpacity(unsigned char parentOpacity);
    void updateDisplayedColor(Color3B parentColor);
    void markTransformDirty() {
        transformDirty_ = true;
        markDrawChanged();
    }
    // The subtree drawn as it comes, each child visited in order around the node's own draw.
    void visitTree(Renderer& renderer, const AffineTransform& parentTransform);
    // The subtree sent from its tape, recorded onto it, or drawn as it comes, by what changed.
    void visitKept(Renderer& renderer, const AffineTransform& parentTransform, bool changed);

    Node* parent_ = nullptr;
    mutable std::vector<NodePtr> children_;  // never ends in a hole
    mutable size_t holes_ = 0;
    size_t indexInParent_ = 0;
    int localZOrder_ = 0;
    uint64_t orderOfArrival_ = 0;
    int tag_ = kInvalidTag;
    std::string name_;

    Vec2 position_;
    Vec2 anchorPoint_;
    Size contentSize_;
    double scaleX_ = 1, scaleY_ = 1, rotationX_ = 0, rotationY_ = 0, skewX_ = 0, skewY_ = 0;
    bool ignoreAnchor_ = false;
    mutable bool transformDirty_ = true;
    mutable AffineTransform transform_;

    // Something this subtree draws changed since its last visit (a new node has never been drawn).
    bool drawChanged_ = true;
    // What the subtree sent last, for a node with children whose drawing may be kept, made the first time
    // it stands still; and a key of the parent transform of the last visit, to tell that it does.
    std::unique_ptr<DrawTape> tape_;
    uint64_t lastParentKey_ = 0;

    bool visible_ = true;
    unsigned char opacity_ = 255, displayedOpacity_ = 255;
    Color3B color_, displayedColor_;
    bool cascadeOpacity_ = true, cascadeColor_ = true;

    bool running_ = false;
    bool paused_ = false;
    // Where the action manager keeps this node's actions.
    size_t actionEntry_ = kNoEntry;
    // The scheduler's: where its per-frame update is (in the list of pending ones, when updatePending_) and
    // how many timers it has, so a node with none is unscheduled without a look at anyone else's.
    size_t updateSlot_ = kNoEntry;
    bool updatePending_ = false;
    size_t timerCount_ = 0;
    // The event dispatcher's: listeners bound to this node, and its place in the drawing order as last
    // numbered (valid while drawStamp_ is the dispatcher's current stamp).
    size_t boundListeners_ = 0;
    uint64_t drawIndex_ = 0;
    uint64_t drawStamp_ = 0;
    std::function<void()> onEnterCallback_, onExitCallback_;
};

}  // namespace engine
