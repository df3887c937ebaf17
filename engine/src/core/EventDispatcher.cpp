#include "engine/EventDispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Node.h"

namespace engine {
namespace {

// Numbers every node of the running scene in drawing order: the later it is drawn, the higher.
void numberInDrawOrder(const Node* node, std::unordered_map<const Node*, size_t>& out) {
    const auto& children = node->getChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) numberInDrawOrder(children[i].get(), out);
    out.emplace(node, out.size());
    for (; i < children.size(); ++i) numberInDrawOrder(children[i].get(), out);
}

bool hasClaimed(const std::vector<int>& claimed, int id) {
    return std::find(claimed.begin(), claimed.end(), id) != claimed.end();
}

}  // namespace

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListenerPtr listener, Node* node) {
    if (!listener || !node) return;
    listener->node_ = node;
    listener->fixedPriority_ = 0;
    add(std::move(listener));
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListenerPtr listener, int priority) {
    if (!listener) return;
    if (priority == 0) {
        logError("addEventListenerWithFixedPriority: priority 0 is for listeners bound to a node");
        priority = 1;
    }
    listener->node_ = nullptr;
    listener->fixedPriority_ = priority;
    add(std::move(listener));
}

std::shared_ptr<EventListenerCustom> EventDispatcher::addCustomEventListener(const std::string& name,
                                                                             std::function<void(EventCustom&)> fn) {
    auto l = EventListenerCustom::create(name, std::move(fn));
    addEventListenerWithFixedPriority(l, 1);
    return l;
}

void EventDispatcher::add(EventListenerPtr listener) {
    if (listener->registered_) {
        logError("EventDispatcher: a listener may be added only once");
        return;
    }
    listener->registered_ = true;
    listener->order_ = nextOrder_++;
    if (dispatching_ > 0)
        pending_.push_back(std::move(listener));
    else
        listeners_.push_back(std::move(listener));
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (!listener) return;
    listener->registered_ = false;
    if (dispatching_ == 0) endDispatch();
}

void EventDispatcher::removeEventListenersForTarget(const Node* node) {
    if (!node) return;
    bool any = false;
    for (auto* list : {&listeners_, &pending_})
        for (auto& l : *list)
            if (l->node_ == node) {
                l->registered_ = false;
                any = true;
            }
    if (any && dispatching_ == 0) endDispatch();
}

void EventDispatcher::removeCustomEventListeners(const std::string& name) {
    for (auto* list : {&listeners_, &pending_})
        for (auto& l : *list)
            if (l->getType() == EventListener::Type::Custom &&
                static_cast<EventListenerCustom&>(*l).eventName == name)
                l->registered_ = false;
    if (dispatching_ == 0) endDispatch();
}

void EventDispatcher::removeAllEventListeners() {
    for (auto* list : {&listeners_, &pending_})
        for (auto& l : *list) l->registered_ = false;
    if (dispatching_ == 0) endDispatch();
}

size_t EventDispatcher::listenerCount() const {
    size_t n = 0;
    for (const auto* list : {&listeners_, &pending_})
        for (const auto& l : *list)
            if (l->registered_) ++n;
    return n;
}

void EventDispatcher::endDispatch() {
    if (dispatching_ > 0 && --dispatching_ > 0) return;
    std::erase_if(listeners_, [](const EventListenerPtr& l) { return !l->registered_; });
    for (auto& l : pending_)
        if (l->registered_) listeners_.push_back(std::move(l));
    pending_.clear();
}

std::vector<EventListener*> EventDispatcher::ordered(EventListener::Type type, const std::string* customName) const {
    std::vector<EventListener*> out;
    bool anyBound = false;
    for (const auto& l : listeners_) {
        if (l->getType() != type || !l->registered_ || !l->enabled_) continue;
        if (customName && static_cast<const EventListenerCustom&>(*l).eventName != *customName) continue;
        if (l->node_ && !l->node_->isRunning()) continue;
        anyBound = anyBound || l->node_;
        out.push_back(l.get());
    }
    // Numbering the scene walks every node; events heard only by fixed-priority listeners (the battle's,
    // many a frame) skip it.
    std::unordered_map<const Node*, size_t> drawIndex;
    if (anyBound) {
        if (const Scene* scene = Director::current() ? Director::current()->getRunningScene() : nullptr)
            numberInDrawOrder(scene, drawIndex);
        std::erase_if(out, [&](const EventListener* l) { return l->node_ && !drawIndex.count(l->node_); });
    }
    auto rank = [](const EventListener* l) { return l->fixedPriority_ < 0 ? 0 : l->fixedPriority_ == 0 ? 1 : 2; };
    std::stable_sort(out.begin(), out.end(), [&](const EventListener* a, const EventListener* b) {
        if (rank(a) != rank(b)) return rank(a) < rank(b);
        if (a->node_ && b->node_) {
            const size_t ia = drawIndex.at(a->node_), ib = drawIndex.at(b->node_);
            // Topmost node first; among listeners of one node, the latest added first.
            if (ia != ib) return ia > ib;
            return a->order_ > b->order_;
        }
        if (a->fixedPriority_ != b->fixedPriority_) return a->fixedPriority_ < b->fixedPriority_;
        return a->order_ < b->order_;
    });
    return out;
}

// listeners_ changes only when no dispatch runs, so the raw pointers below stay valid throughout.
void EventDispatcher::dispatchCustomEvent(const std::string& name, std::any userData) {
    EventCustom event{name, std::move(userData), false};
    if (customObserver_) customObserver_(event);
    beginDispatch();
    for (EventListener* l : ordered(EventListener::Type::Custom, &name)) {
        if (!l->registered_) continue;
        auto& custom = static_cast<EventListenerCustom&>(*l);
        if (custom.callback) custom.callback(event);
        if (event.stopped) break;
    }
    endDispatch();
}

void EventDispatcher::dispatchTouches(TouchPhase phase, std::vector<Touch> touches) {
    if (!inputEnabled_ || touches.empty()) return;
    beginDispatch();
    std::vector<Touch*> rest;
    for (Touch& touch : touches) {
        bool swallowed = false;
        for (EventListener* base : ordered(EventListener::Type::TouchOneByOne, nullptr)) {
            auto& l = static_cast<EventListenerTouchOneByOne&>(*base);
            if (!l.registered_) continue;
            if (phase == TouchPhase::Began) {
                std::erase(l.claimed_, touch.id);
                if (l.onTouchBegan && l.onTouchBegan(touch)) {
                    l.claimed_.push_back(touch.id);
                    if (l.swallowTouches) swallowed = true;
                }
            } else if (hasClaimed(l.claimed_, touch.id)) {
                if (phase == TouchPhase::Moved) {
                    if (l.onTouchMoved) l.onTouchMoved(touch);
                } else {
                    std::erase(l.claimed_, touch.id);
                    auto& fn = phase == TouchPhase::Ended ? l.onTouchEnded : l.onTouchCancelled;
                    if (fn) fn(touch);
                }
                if (l.swallowTouches) swallowed = true;
            }
            if (swallowed) break;
        }
        if (!swallowed) rest.push_back(&touch);
    }
    if (!rest.empty()) {
        for (EventListener* base : ordered(EventListener::Type::TouchAllAtOnce, nullptr)) {
            auto& l = static_cast<EventListenerTouchAllAtOnce&>(*base);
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
        auto& l = static_cast<EventListenerKeyboard&>(*base);
        if (!l.registered_) continue;
        const auto& fn = pressed ? l.onKeyPressed : l.onKeyReleased;
        if (fn && fn(keyCode)) break;
    }
    endDispatch();
}

}  // namespace engine
