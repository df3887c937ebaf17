#pragma once
// Input and custom events, and the listeners that receive them.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/EventData.h"
#include "engine/Geometry.h"

namespace engine {

class Node;

// A touch in design pixels of the screen.
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previousLocation;
    Vec2 startLocation;
    Vec2 getDelta() const { return location - previousLocation; }
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// The phone's back key; desktop builds that act as a phone send it for Escape.
inline constexpr int kKeyBack = 6;

struct EventCustom {
    std::string name;
    EventData userData;
    bool stopped = false;
    // Later listeners do not receive this event.
    void stopPropagation() { stopped = true; }
};

class EventListener {
public:
    enum class Type { TouchOneByOne, TouchAllAtOnce, Keyboard, Custom };
    explicit EventListener(Type type) : type_(type) {}
    virtual ~EventListener() = default;
    Type getType() const { return type_; }
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool on) { enabled_ = on; }
    // The node the listener belongs to (null for a fixed-priority listener).
    Node* getNode() const { return node_; }
    int getFixedPriority() const { return fixedPriority_; }
    bool isRegistered() const { return registered_; }

private:
    friend class EventDispatcher;
    Type type_;
    bool enabled_ = true;
    bool registered_ = false;
    Node* node_ = nullptr;
    int fixedPriority_ = 0;
    uint64_t order_ = 0;
};
using EventListenerPtr = std::shared_ptr<EventListener>;

// Receives each touch on its own. A listener that returns true from onTouchBegan claims the touch and then
// gets its moves and its end; with swallowTouches, a claimed touch reaches no listener below it.
class TouchListener : public EventListener {
public:
    TouchListener() : EventListener(Type::TouchOneByOne) {}
    static std::shared_ptr<TouchListener> create() {
        return std::make_shared<TouchListener>();
    }
    std::function<bool(Touch&)> onTouchBegan;
    std::function<void(Touch&)> onTouchMoved;
    std::function<void(Touch&)> onTouchEnded;
    std::function<void(Touch&)> onTouchCancelled;
    bool swallowTouches = false;

private:
    friend class EventDispatcher;
    std::vector<int> claimed_;
};

// Receives every touch that no one-by-one listener above it swallowed.
class MultiTouchListener : public EventListener {
public:
    MultiTouchListener() : EventListener(Type::TouchAllAtOnce) {}
    static std::shared_ptr<MultiTouchListener> create() {
        return std::make_shared<MultiTouchListener>();
    }
    using TouchesFn = std::function<void(const std::vector<Touch*>&)>;
    TouchesFn onTouchesBegan, onTouchesMoved, onTouchesEnded, onTouchesCancelled;
};

// Key presses and releases. A handler that returns true has taken the key: listeners below do not get it.
class KeyListener : public EventListener {
public:
    KeyListener() : EventListener(Type::Keyboard) {}
    static std::shared_ptr<KeyListener> create() { return std::make_shared<KeyListener>(); }
    std::function<bool(int keyCode)> onKeyPressed;
    std::function<bool(int keyCode)> onKeyReleased;
};

class CustomListener : public EventListener {
public:
    CustomListener(std::string name, std::function<void(EventCustom&)> fn)
        : EventListener(Type::Custom), eventName(std::move(name)), callback(std::move(fn)) {}
    static std::shared_ptr<CustomListener> create(std::string name, std::function<void(EventCustom&)> fn) {
        return std::make_shared<CustomListener>(std::move(name), std::move(fn));
    }
    const std::string eventName;
    std::function<void(EventCustom&)> callback;
};

}  // namespace engine
