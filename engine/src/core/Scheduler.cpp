/*
 * Runs per-frame updates and timed calls, for nodes or under a plain handle. An update() pass
 * walks both lists by index, updates first; entries added meanwhile wait in pending lists and
 * withdrawn ones are only marked dead, so the lists being walked neither grow nor shrink. sweep()
 * then drops the dead and merges the waiting. Each node carries a count of its live timers and the
 * slot of its update, and both must be kept in step with the lists.
 */
#include "engine/Scheduler.h"

#include <algorithm>

#include "engine/Node.h"

namespace engine {
namespace {

// Frame times are sums of 1/60; a deadline counts as reached within this slack.
constexpr double kTimeSlack = 1e-9;

bool isActive(const Node* target) { return target == nullptr || target->isActive(); }

}  // namespace

Scheduler::Handle Scheduler::schedule(Fn fn, double interval, unsigned repeat, double delay) {
    Timer t;
    t.handle = nextHandle_++;
    t.fn = std::move(fn);
    t.interval = std::max(0.0, interval);
    t.delay = std::max(0.0, delay);
    t.remaining = repeat;
    const Handle h = t.handle;
    addTimer(std::move(t));
    return h;
}

void Scheduler::kill(Timer& t) {
    // Keeps timerCount_ from being lowered twice for one timer, and leaves alone the target of a
    // dead entry, which may be destroyed by now.
    if (t.dead) return;
    t.dead = true;
    if (t.target && t.target->timerCount_ > 0) --t.target->timerCount_;
}

void Scheduler::unschedule(Handle handle) {
    // Pending entries are searched too, since a timer may be withdrawn in the same pass that added
    // it.
    for (auto* list : {&timers_, &pendingTimers_})
        for (auto& t : *list)
            if (t.handle == handle) kill(t);
}

bool Scheduler::isScheduled(Handle handle) const {
    for (const auto* list : {&timers_, &pendingTimers_})
        for (const auto& t : *list)
            if (t.handle == handle && !t.dead) return true;
    return false;
}

void Scheduler::scheduleForNode(Node* target, const std::string& key, Fn fn, double interval, unsigned repeat,
                                double delay) {
    // A key names one timer per node, so scheduling it again replaces the old timer and starts its
    // timing afresh.
    unscheduleForNode(target, key);
    Timer t;
    t.handle = nextHandle_++;
    t.target = target;
    t.key = key;
    t.fn = std::move(fn);
    t.interval = std::max(0.0, interval);
    t.delay = std::max(0.0, delay);
    t.remaining = repeat;
    if (target) ++target->timerCount_;
    addTimer(std::move(t));
}

void Scheduler::unscheduleForNode(Node* target, const std::string& key) {
    if (!target || target->timerCount_ == 0) return;
    for (auto* list : {&timers_, &pendingTimers_})
        for (auto& t : *list)
            if (t.target == target && t.key == key) kill(t);
}

bool Scheduler::isScheduledForNode(const Node* target, const std::string& key) const {
    if (!target || target->timerCount_ == 0) return false;
    for (const auto* list : {&timers_, &pendingTimers_})
        for (const auto& t : *list)
            if (t.target == target && t.key == key && !t.dead) return true;
    return false;
}

// Finds a node's update by its stored slot, without a search. The pending flag tells which list
// the slot counts in, and the target check rejects a slot that holds another node's entry.
Scheduler::Update* Scheduler::findUpdate(const Node* target) {
    if (!target || target->updateSlot_ == Node::kNoEntry) return nullptr;
    auto& list = target->updatePending_ ? pendingUpdates_ : updates_;
    if (target->updateSlot_ >= list.size()) return nullptr;
    Update& u = list[target->updateSlot_];
    return u.target == target && !u.dead ? &u : nullptr;
}

void Scheduler::placeUpdate(std::vector<Update>& list, size_t index, bool pending) {
    Node* target = list[index].target;
    target->updateSlot_ = index;
    target->updatePending_ = pending;
}

void Scheduler::scheduleUpdateForNode(Node* target, Fn fn) {
    if (!target) return;
    unscheduleUpdateForNode(target);
    // Added during the pass it waits for the next one; the list being walked keeps its size meanwhile.
    auto& list = updating_ ? pendingUpdates_ : updates_;
    list.push_back({target, std::move(fn), false});
    placeUpdate(list, list.size() - 1, updating_);
}

void Scheduler::unscheduleUpdateForNode(Node* target) {
    if (Update* u = findUpdate(target)) u->dead = true;
    if (target) target->updateSlot_ = Node::kNoEntry;
}

void Scheduler::unscheduleAllForNode(Node* target) {
    if (!target) return;
    if (target->timerCount_ > 0)
        for (auto* list : {&timers_, &pendingTimers_})
            for (auto& t : *list)
                if (t.target == target) kill(t);
    unscheduleUpdateForNode(target);
}

void Scheduler::addTimer(Timer timer) {
    if (updating_)
        pendingTimers_.push_back(std::move(timer));
    else
        timers_.push_back(std::move(timer));
}

void Scheduler::update(double dt) {
    updating_ = true;
    // Entries added during the pass wait in the pending lists, so these indices stay valid.
    for (size_t i = 0; i < updates_.size(); ++i) {
        Update& u = updates_[i];
        // The dead flag is tested first, because the target of a dead entry may already be
        // destroyed.
        if (!u.dead && isActive(u.target)) u.fn(dt);
    }
    for (size_t i = 0; i < timers_.size(); ++i) {
        Timer& t = timers_[i];
        if (!t.dead && isActive(t.target)) runTimer(t, dt);
    }
    updating_ = false;
    sweep();
}

void Scheduler::runTimer(Timer& t, double dt) {
    t.elapsed += dt;
    // A timer shorter than a frame may fire several times in one frame; one of interval 0 fires once.
    for (int guard = 0; guard < 10000 && !t.dead; ++guard) {
        // The delay, if there is one, replaces the interval for the first call only: delay 2 and
        // interval 0.5 fire at 2, 2.5 and 3. Time left over is carried on: at 60 frames a second
        // an interval of 0.01 fires once in the first frame, keeps about 0.0067, and fires twice
        // in the second.
        const double due = t.started ? t.interval : (t.delay > 0 ? t.delay : t.interval);
        if (t.elapsed + kTimeSlack < due) break;
        const double passed = due > 0 ? due : t.elapsed;
        t.elapsed = due > 0 ? t.elapsed - due : 0;
        t.started = true;
        // Killed before its last call, so inside that call the timer already counts as unscheduled
        // and the function may schedule the same key again; the new timer waits in the pending
        // list.
        if (t.remaining != kForever && --t.remaining == 0) kill(t);
        // A timer unscheduled inside its own call is only marked; its function lives until the sweep.
        t.fn(passed);
        if (due <= 0) break;
    }
}

void Scheduler::sweep() {
    // No timer function is running by now, so erasing an entry cannot destroy one in mid-call.
    std::erase_if(timers_, [](const Timer& t) { return t.dead; });
    for (auto& t : pendingTimers_)
        if (!t.dead) timers_.push_back(std::move(t));
    pendingTimers_.clear();
    // Updates keep their order; a node whose update moved learns where it went.
    size_t kept = 0;
    for (size_t i = 0; i < updates_.size(); ++i) {
        if (updates_[i].dead) continue;
        if (kept != i) {
            updates_[kept] = std::move(updates_[i]);
            placeUpdate(updates_, kept, false);
        }
        ++kept;
    }
    updates_.resize(kept);
    for (auto& u : pendingUpdates_) {
        if (u.dead) continue;
        updates_.push_back(std::move(u));
        placeUpdate(updates_, updates_.size() - 1, false);
    }
    pendingUpdates_.clear();
}

size_t Scheduler::timerCount() const {
    size_t n = 0;
    for (const auto* list : {&timers_, &pendingTimers_})
        for (const auto& t : *list)
            if (!t.dead) ++n;
    return n;
}

}  // namespace engine
