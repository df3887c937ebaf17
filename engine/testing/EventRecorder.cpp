/*
 * Hooks into the dispatcher's custom event observer and logs the wanted events, passing every
 * event on to the observer it displaced. Since the destructor puts that observer back, recorders
 * on one dispatcher must be destroyed in reverse order of creation.
 */
#include "engine/testing/EventRecorder.h"

#include <algorithm>

#include "engine/Director.h"

namespace engine::test {

EventRecorder::EventRecorder(std::initializer_list<std::string_view> names)
    : dispatcher_(&Director::instance().getEventDispatcher()), names_(names.begin(), names.end()) {
    previous_ = dispatcher_->setCustomEventObserver([this](const EventCustom& event) {
        if (previous_) previous_(event);
        if (wanted(event.name))
            events_.push_back({event.name, event.userData, Director::instance().getTotalFrames()});
    });
}

EventRecorder::~EventRecorder() {
    // A test that reset the director took the observer with it.
    if (Director* d = Director::current(); d && &d->getEventDispatcher() == dispatcher_)
        dispatcher_->setCustomEventObserver(std::move(previous_));
}

bool EventRecorder::wanted(std::string_view name) const {
    return names_.empty() || std::find(names_.begin(), names_.end(), name) != names_.end();
}

size_t EventRecorder::count(std::string_view name) const {
    // Counts what was recorded, so a name missing from a non-empty constructor list gives 0 even
    // if it was sent.
    return static_cast<size_t>(std::count_if(events_.begin(), events_.end(), [&](const Heard& e) { return e.name == name; }));
}

std::vector<std::string> EventRecorder::names() const {
    std::vector<std::string> out;
    out.reserve(events_.size());
    for (const auto& e : events_) out.push_back(e.name);
    return out;
}

}  // namespace engine::test
