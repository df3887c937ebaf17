#pragma once
// Delivers input and custom events. Listeners bound to a node are ordered by where their node is drawn,
// topmost first, and hear nothing while their node is not in the running scene; fixed-priority listeners
// come before them (priority below 0) or after them (above 0), lower numbers first. Listeners added during a
// dispatch hear from the next dispatch on; a listener removed during a dispatch hears nothing more.
// A dispatch costs in proportion to the listeners: the drawing order of the scene is numbered once and again
// only after the tree changed, and the lists a dispatch works with keep their storage from one to the next.
#include <deque>
#include <functional>
#include <span>
#include <utility>
#include <vector>

#include "engine/Event.h"

namespace engine {

class EventDispatcher {
public:
    void addEventListenerWithSceneGraphPriority(EventListenerPtr listener, Node* node);
    // priority must not be 0.
    void addEventListenerWithFixedPriority(EventListenerPtr listener, int priority);
    // A fixed-priority (1) listener for a custom event.
    std::shared_ptr<CustomListener> addCustomEventListener(const std::string& name,
                                                                std::function<void(EventCustom&)> fn);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(const Node* node);
    void removeCustomEventListeners(const std::string& name);
    void removeAllEventListeners();
    size_t listenerCount() const;

    void dispatchCustomEvent(const std::string& name, EventData userData = {});
    void dispatchTouches(TouchPhase phase, std::vector<Touch> touches) { dispatchTouches(phase, std::span<Touch>(touches)); }
    // The listeners may change the touches they are handed (they are theirs for this dispatch).
    void dispatchTouches(TouchPhase phase, std::span<Touch> touches);
    void dispatchKey(int keyCode, bool pressed);

    // Sees every custom event before its listeners do, without being one (test recorders watch this way).
    // Returns the observer it replaces.
    using CustomEventObserver = std::function<void(const EventCustom&)>;
    CustomEventObserver setCustomEventObserver(CustomEventObserver observer) {
        std::swap(observer, customObserver_);
        return observer;
    }

    // While off, touches and keys are dropped (custom events still go out).
    void setInputEnabled(bool on) { inputEnabled_ = on; }
    bool isInputEnabled() const { return inputEnabled_; }

private:
    // Logs and says so when the listener is registered already: it may be added only once.
    static bool addedBefore(const EventListener& listener);
    // Registers it, bound to the node (priority 0) or at a fixed priority; unregister() undoes it.
    void add(EventListenerPtr listener, Node* node, int fixedPriority);
    // Listeners of the given type in delivery order, in the list of this dispatch's depth.
    const std::vector<EventListener*>& ordered(EventListener::Type type, const std::string* customName);
    // Numbers the running scene's nodes in drawing order, unless nothing moved since the last time.
    void numberScene();
    bool numbered(const Node* node) const;
    void beginDispatch() { ++dispatching_; }
    // Of the dispatch running now: 0 for one that is not inside another.
    size_t depth() const { return dispatching_ > 0 ? static_cast<size_t>(dispatching_ - 1) : 0; }
    void endDispatch();
    void unregister(EventListener& listener);

    std::vector<EventListenerPtr> listeners_;
    std::vector<EventListenerPtr> pending_;
    int dispatching_ = 0;
    bool inputEnabled_ = true;
    uint64_t nextOrder_ = 1;
    CustomEventObserver customObserver_;
    // One list per depth of nested dispatches (a deque keeps each list where it is as more are added).
    std::deque<std::vector<EventListener*>> orderedLists_;
    std::deque<std::vector<Touch*>> unswallowedLists_;
    const Node* numberedScene_ = nullptr;
    uint64_t numberedRevision_ = 0;
    uint64_t stamp_ = 0;
};

}  // namespace engine
