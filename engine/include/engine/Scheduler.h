#pragma once
// Timers and per-frame updates. Every frame is exactly 1/60 s of game time, so a timer's calls land on whole
// frames: a timer of interval I fires on the frame where the time since its last call reaches I. A node
// knows where its update is and how many timers it has: scheduling and unscheduling its update, and
// unscheduling a node without timers, cost the same however many nodes are scheduled.
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace engine {

class Node;

inline constexpr unsigned kForever = std::numeric_limits<unsigned>::max();

class Scheduler {
public:
    using Fn = std::function<void(double dt)>;
    using Handle = uint64_t;

    // --- Global timers, not bound to a node; they run until unscheduled or spent. ---
    // Calls fn every `interval` seconds, `repeat` times in all, the first call after `delay` (or one interval).
    Handle schedule(Fn fn, double interval, unsigned repeat = kForever, double delay = 0);
    void unschedule(Handle handle);
    bool isScheduled(Handle handle) const;

    // --- Node-bound timers and updates (Node's scheduling calls land here). ---
    void scheduleForNode(Node* target, const std::string& key, Fn fn, double interval, unsigned repeat,
                         double delay);
    void unscheduleForNode(Node* target, const std::string& key);
    bool isScheduledForNode(const Node* target, const std::string& key) const;
    void scheduleUpdateForNode(Node* target, Fn fn);
    void unscheduleUpdateForNode(Node* target);
    void unscheduleAllForNode(Node* target);

    // One frame: per-frame updates first (in the order they were scheduled), then the timers.
    void update(double dt);

    size_t timerCount() const;

private:
    struct Timer {
        Handle handle = 0;
        Node* target = nullptr;  // null for a global timer
        std::string key;
        Fn fn;
        double interval = 0;
        double delay = 0;
        unsigned remaining = kForever;
        double elapsed = 0;
        bool started = false;  // the delay has been served
        bool dead = false;
    };
    struct Update {
        Node* target = nullptr;
        Fn fn;
        bool dead = false;
    };

    void addTimer(Timer timer);
    void runTimer(Timer& t, double dt);
    // Marks a timer dead, once.
    void kill(Timer& t);
    Update* findUpdate(const Node* target);
    void placeUpdate(std::vector<Update>& list, size_t index, bool pending);
    void sweep();

    std::vector<Timer> timers_;
    std::vector<Timer> pendingTimers_;
    std::vector<Update> updates_;
    std::vector<Update> pendingUpdates_;
    Handle nextHandle_ = 1;
    bool updating_ = false;
};

}  // namespace engine
