#pragma once
// Records the custom events sent while it lives, in the order they were sent, with the frame each went out
// in. It only watches: it takes no listener slot, changes no delivery order, and sees an event even when a
// listener stopped it. Keep it to the events named, or (none named) every custom event.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/EventDispatcher.h"

namespace engine::test {

class EventRecorder {
public:
    struct Heard {
        std::string name;
        EventData userData;
        uint64_t frame = 0;
    };

    // Watches the running director's dispatcher.
    explicit EventRecorder(std::initializer_list<std::string_view> names = {});
    ~EventRecorder();
    EventRecorder(const EventRecorder&) = delete;
    EventRecorder& operator=(const EventRecorder&) = delete;

    const std::vector<Heard>& events() const { return events_; }
    // How many events of that name were sent.
    size_t count(std::string_view name) const;
    // The names in the order they were sent.
    std::vector<std::string> names() const;
    // The user data of every event of that name that carries a T, in order.
    template <class T>
    std::vector<T> payloads(std::string_view name) const {
        std::vector<T> out;
        for (const auto& e : events_)
            if (e.name == name)
                if (const T* p = e.userData.get<T>()) out.push_back(*p);
        return out;
    }
    void clear() { events_.clear(); }

private:
    bool wanted(std::string_view name) const;

    EventDispatcher* dispatcher_;
    std::vector<std::string> names_;
    std::vector<Heard> events_;
    EventDispatcher::CustomEventObserver previous_;
};

}  // namespace engine::test
