/*
 * Keeps the event listeners and calls them in order of priority for custom events, touches and
 * keys. Each dispatch takes a filtered and sorted list from ordered, which numbers the scene's
 * nodes in drawing order when a listener is bound to one. Callbacks may add or remove listeners
 * and dispatch again: additions wait in pending_, removals only clear registered_, and endDispatch
 * settles both once the outermost dispatch is over.
 */
#include "engine/EventDispatcher.h"

#include <algorithm>

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Node.h"

namespace engine {
namespace {

// Stamps are unique across dispatchers, so numbers left in a node by an earlier director never count.
uint64_t g_lastStamp = 0;

// The list kept for one depth of nested dispatches, emptied for this one.
template <class T>
std::vector<T>& listForDepth(std::deque<std::vector<T>>& lists, size_t depth) {
    while (lists.size() <= depth) lists.emplace_back();
    // Each depth has its own list, so a dispatch made from a callback cannot overwrite the one its
    // caller is walking. Growing a deque at the end leaves references to the earlier lists valid.
    lists[depth].clear();
    return lists[depth];
}

bool hasClaimed(const std::vector<int>& claimed, int id) {
    return std::find(claimed.begin(), claimed.end(), id) != claimed.end();
}

}  // namespace

bool EventDispatcher::addedBefore(const EventListener& listener) {
    if (listener.registered_) logError("EventDispatcher: a listener may be added only once");
    return listener.registered_;
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListenerPtr listener, Node* node) {
    if (!listener || addedBefore(*listener) || !node) return;
    add(std::move(listener), node, 0);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListenerPtr listener, int priority) {
    if (!listener || addedBefore(*listener)) return;
    if (priority == 0) {
        logError("addEventListenerWithFixedPriority: priority 0 is for listeners bound to a node");
        // Sorting takes priority 0 to mean a listener with a node, so 0 must not be stored for one
        // without.
        priority = 1;
    }
    add(std::move(listener), nullptr, priority);
}

std::shared_ptr<CustomListener> EventDispatcher::addCustomEventListener(const std::string& name,
                                                                             std::function<void(EventCustom&)> fn) {
    auto l = CustomListener::create(name, std::move(fn));
    addEventListenerWithFixedPriority(l, 1);
    return l;
}

void EventDispatcher::add(EventListenerPtr listener, Node* node, int fixedPriority) {
    listener->node_ = node;
    listener->fixedPriority_ = fixedPriority;
    // Has to stay in step with the decrement in unregister, because removeEventListenersForTarget
    // trusts a count of 0 and looks no further.
    if (node) ++node->boundListeners_;
    listener->registered_ = true;
    listener->order_ = nextOrder_++;
    // ordered reads listeners_ alone, so a listener added from a callback hears nothing, not even
    // nested events, until the outermost dispatch has ended.
    if (dispatching_ > 0)
        pending_.push_back(std::move(listener));
    else
        listeners_.push_back(std::move(listener));
}

// Marks the listener but leaves it in its list, so a loop now running over the listeners keeps its
// footing; the erasing is left to endDispatch.
void EventDispatcher::unregister(EventListener& listener) {
    if (!listener.registered_) return;
    listener.registered_ = false;
    if (listener.node_ && listener.node_->boundListeners_ > 0) --listener.node_->boundListeners_;
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (!listener) return;
    unregister(*listener);
    // With no dispatch running, endDispatch skips its countdown and just sweeps out the
    // unregistered.
    if (dispatching_ == 0) endDispatch();
}

void EventDispatcher::removeEventListenersForTarget(const Node* node) {
    // Most nodes that go (enemies, pickups, effects) never had a listener: they cost no look at the others.
    if (!node || node->boundListeners_ == 0) return;
    bool any = false;
    for (auto* list : {&listeners_, &pending_})
        for (auto& l : *list)
            if (l->node_ == node && l->registered_) {
                unregister(*l);
                any = true;
            }
    if (any && dispatching_ == 0) endDispatch();
}

void EventDispatcher::removeCustomEventListeners(const std::string& name) {
    for (auto* list : {&listeners_, &pending_})
        for (auto& l : *list)
            if (l->getType() == EventListener::Type::Custom &&
                static_cast<CustomListener&>(*l).eventName == name)
                unregister(*l);
    if (dispatching_ == 0) endDispatch();
}

void EventDispatcher::removeAllEventListeners() {
    for (auto* list : {&listeners_, &pending_})
        for (auto& l : *list) unregister(*l);
    if (dispatching_ == 0) endDispatch();
}

// Listeners still waiting in pending_ count; those removed but not yet swept out do not.
size_t EventDispatcher::listenerCount() const {
    size_t n = 0;
    for (const auto* list : {&listeners_, &pending_})
        for (const auto& l : *list)
            if (l->registered_) ++n;
    return n;
}

void EventDispatcher::endDispatch() {
    // Leaving a nested dispatch takes the depth from 2 to 1 and returns here; only the step to 0,
    // or a call made at 0, goes on to the sweep.
    if (dispatching_ > 0 && --dispatching_ > 0) return;
    std::erase_if(listeners_, [](const EventListenerPtr& l) { return !l->registered_; });
    // A listener added and removed within the same dispatch is dropped here without ever entering
    // listeners_.
    for (auto& l : pending_)
        if (l->registered_) listeners_.push_back(std::move(l));
    pending_.clear();
}

// Walks the whole tree, so the numbers are reused until the running scene or the tree's revision
// changes.
void EventDispatcher::numberScene() {
    const Scene* scene = Director::current() ? Director::current()->getRunningScene() : nullptr;
    // A scene made where the last one stood has not been numbered: its own stamp tells.
    if (scene == numberedScene_ && Node::treeRevision() == numberedRevision_ && stamp_ != 0 &&
        (!scene || numbered(scene)))
        return;
    numberedScene_ = scene;
    numberedRevision_ = Node::treeRevision();
    // A fresh stamp outdates the numbers of all nodes at once; those the walk does not reach keep
    // an old stamp and fail numbered.
    stamp_ = ++g_lastStamp;
    if (!scene) return;
    // The later a node is drawn, the higher its number.
    uint64_t next = 0;
    // Children below z-order 0 come before their node and the rest after it: with children at -1,
    // 0 and 2 the numbers are 0 for the first, 1 for the node, then 2 and 3. This relies on the
    // children being sorted by z-order. The lambda takes itself as an argument in order to
    // recurse.
    auto number = [&](auto& self, Node* node) -> void {
        const auto& children = node->getChildren();
        size_t i = 0;
        for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) self(self, children[i].get());
        node->drawIndex_ = next++;
        node->drawStamp_ = stamp_;
        for (; i < children.size(); ++i) self(self, children[i].get());
    };
    number(number, const_cast<Scene*>(scene));
}

bool EventDispatcher::numbered(const Node* node) const { return node->drawStamp_ == stamp_; }

// The result is a snapshot that lasts until the next call at the same depth. Callbacks can
// unregister listeners in it, which is why the dispatch loops test registered_ again before each
// call.
const std::vector<EventListener*>& EventDispatcher::ordered(EventListener::Type type, const std::string* customName) {
    std::vector<EventListener*>& out = listForDepth(orderedLists_, depth());
    bool anyBound = false;
    for (const auto& l : listeners_) {
        if (l->getType() != type || !l->registered_ || !l->enabled_) continue;
        if (customName && static_cast<const CustomListener&>(*l).eventName != *customName) continue;
        if (l->node_ && !l->node_->isRunning()) continue;
        anyBound = anyBound || l->node_;
        out.push_back(l.get());
    }
    // Events heard only by fixed-priority listeners (the battle's, many a frame) need no numbering.
    if (anyBound) {
        numberScene();
        // Drops listeners whose node is running but is not part of the running scene's tree.
        std::erase_if(out, [&](const EventListener* l) { return l->node_ && !numbered(l->node_); });
    }
    // Negative priorities go first, then listeners bound to nodes, then positive ones: -5, a
    // node's listener, 3.
    auto rank = [](const EventListener* l) { return l->fixedPriority_ < 0 ? 0 : l->fixedPriority_ == 0 ? 1 : 2; };
    // A total order (the order of adding breaks every tie), so a plain sort gives one answer.
    std::sort(out.begin(), out.end(), [&](const EventListener* a, const EventListener* b) {
        if (rank(a) != rank(b)) return rank(a) < rank(b);
        if (a->node_ && b->node_) {
            const uint64_t ia = a->node_->drawIndex_, ib = b->node_->drawIndex_;
            // Topmost node first; among listeners of one node, the latest added first.
            if (ia != ib) return ia > ib;
            return a->order_ > b->order_;
        }
        // Reached only by listeners without a node. The lower priority goes first and, unlike on a
        // node, the earlier added wins a tie.
        if (a->fixedPriority_ != b->fixedPriority_) return a->fixedPriority_ < b->fixedPriority_;
        return a->order_ < b->order_;
    });
    return out;
}

// listeners_ changes only when no dispatch runs, so the raw pointers below stay valid throughout.
void EventDispatcher::dispatchCustomEvent(const std::string& name, EventData userData) {
    EventCustom event{name, std::move(userData), false};
    // The observer sees the event before any listener, and also when nobody listens for it.
    if (customObserver_) customObserver_(event);
    beginDispatch();
    for (EventListener* l : ordered(EventListener::Type::Custom, &name)) {
        if (!l->registered_) continue;
        auto& custom = static_cast<CustomListener&>(*l);
        if (custom.callback) custom.callback(event);
        if (event.stopped) break;
    }
    endDispatch();
}

// Works in two rounds: each touch goes singly through the one-by-one listeners, then those not
// swallowed go together to the all-at-once listeners. If the first of two touches is swallowed,
// the second round gets only the other.
void EventDispatcher::dispatchTouches(TouchPhase phase, std::span<Touch> touches) {
    if (!inputEnabled_ || touches.empty()) return;
    beginDispatch();
    std::vector<Touch*>& rest = listForDepth(unswallowedLists_, depth());
    for (Touch& touch : touches) {
        bool swallowed = false;
        // The list is built anew for each touch, so what a callback did to the scene or the
        // listeners during one touch counts for the next.
        for (EventListener* base : ordered(EventListener::Type::TouchOneByOne, nullptr)) {
            auto& l = static_cast<TouchListener&>(*base);
            if (!l.registered_) continue;
            if (phase == TouchPhase::Began) {
                // An id may come round again while an old claim on it stands; dropping that first
                // keeps the claim single, and gone if the listener now declines.
                std::erase(l.claimed_, touch.id);
                if (l.onTouchBegan && l.onTouchBegan(touch)) {
                    l.claimed_.push_back(touch.id);
                    if (l.swallowTouches) swallowed = true;
                }
            } else if (hasClaimed(l.claimed_, touch.id)) {
                if (phase == TouchPhase::Moved) {
                    if (l.onTouchMoved) l.onTouchMoved(touch);
                } else {
                    // The claim is given up before the callback runs, so a dispatch made inside it
                    // no longer finds the touch claimed.
                    std::erase(l.claimed_, touch.id);
                    auto& fn = phase == TouchPhase::Ended ? l.onTouchEnded : l.onTouchCancelled;
                    if (fn) fn(touch);
                }
                // A swallowing listener that holds the touch hides its later phases as well from
                // the listeners after it.
                if (l.swallowTouches) swallowed = true;
            }
            if (swallowed) break;
        }
        if (!swallowed) rest.push_back(&touch);
    }
    if (!rest.empty()) {
        for (EventListener* base : ordered(EventListener::Type::TouchAllAtOnce, nullptr)) {
            auto& l = static_cast<MultiTouchListener&>(*base);
            if (!l.registered_) continue;
            const auto& fn = phase == TouchPhase::Began   ? l.onTouchesBegan
                             : phase == TouchPhase::Moved ? l.onTouchesMoved
                             : phase == TouchPhase::Ended ? l.onTouchesEnded
                                                          : l.onTouchesCancelled;
            if (fn) fn(rest);
        }
    }
    endDispatch();
}

void EventDispatcher::dispatchKey(int keyCode, bool pressed) {
    if (!inputEnabled_) return;
    beginDispatch();
    for (EventListener* base : ordered(EventListener::Type::Keyboard, nullptr)) {
        auto& l = static_cast<KeyListener&>(*base);
        if (!l.registered_) continue;
        const auto& fn = pressed ? l.onKeyPressed : l.onKeyReleased;
        // The first callback to return true consumes the key; a missing callback or a false return
        // passes it on.
        if (fn && fn(keyCode)) break;
    }
    endDispatch();
}

}  // namespace engine
