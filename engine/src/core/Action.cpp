/*
 * Runs timed and instant actions and the containers that combine them. Each advance takes a time
 * step and returns what it did not use, which is how a container carries spare time into the next
 * child within the same frame. Containers start their children, stop each one as it finishes, and
 * check isRemoved so that a removed target gets no further timed steps.
 */
#include "engine/Action.h"

#include <algorithm>

namespace engine {

// Returns the unused part of dt: with 0.1 left and a dt of 0.25, it finishes and returns 0.15.
double ActionInterval::advance(double dt) {
    if (done_) return dt;
    const double left = duration_ - elapsed_;
    // The slack ends an action that rounding would leave just short of its duration. With a zero
    // duration nothing is left, so a positive dt ends it here, before the division below.
    if (dt + kActionTimeSlack >= left) {
        elapsed_ = duration_;
        done_ = true;
        update(1.0);
        // Ending within the slack makes dt - left negative, hence the clamp.
        return std::max(0.0, dt - left);
    }
    elapsed_ += dt;
    update(elapsed_ / duration_);
    return 0;
}

// Uses no time: the whole dt passes through, and execute runs once even if advance is called
// again.
double ActionInstant::advance(double dt) {
    if (!done_) {
        done_ = true;
        execute();
    }
    return dt;
}

// --- Sequence ---

namespace {

double totalDuration(const std::vector<FiniteActionPtr>& actions) {
    double d = 0;
    for (const auto& a : actions) d += a->getDuration();
    return d;
}

double longestDuration(const std::vector<FiniteActionPtr>& actions) {
    double d = 0;
    for (const auto& a : actions) d = std::max(d, a->getDuration());
    return d;
}

// Children hold their own progress and target, so a cloned container needs its own copies.
std::vector<FiniteActionPtr> cloneAll(const std::vector<FiniteActionPtr>& actions) {
    std::vector<FiniteActionPtr> out;
    out.reserve(actions.size());
    for (const auto& a : actions) out.push_back(a->cloneFinite());
    return out;
}

std::vector<FiniteActionPtr> withoutNulls(std::vector<FiniteActionPtr> actions) {
    std::erase(actions, nullptr);
    return actions;
}

}  // namespace

// The base is initialised first and needs the duration, so it filters a copy; the list itself is
// moved only afterwards.
Sequence::Sequence(std::vector<FiniteActionPtr> actions)
    : FiniteTimeAction(totalDuration(withoutNulls(actions))), actions_(withoutNulls(std::move(actions))) {}

ActionPtr Sequence::clone() const { return std::make_shared<Sequence>(cloneAll(actions_)); }

// Reverses both the order and each step: A, B becomes reversed B, reversed A. One step without a
// reverse makes the whole result null.
FiniteActionPtr Sequence::reverse() const {
    std::vector<FiniteActionPtr> reversed;
    for (auto it = actions_.rbegin(); it != actions_.rend(); ++it) {
        auto r = (*it)->reverse();
        if (!r) return nullptr;
        reversed.push_back(std::move(r));
    }
    return std::make_shared<Sequence>(std::move(reversed));
}

// No child starts here; advance starts each one when its turn comes, after the step before it has
// ended.
void Sequence::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
}

// Only the step in progress needs stopping: earlier ones were stopped as they finished and later
// ones have not started.
void Sequence::stop() {
    if (currentStarted_ && current_ < actions_.size() && !actions_[current_]->isDone()) actions_[current_]->stop();
}

double Sequence::advance(double dt) {
    while (!done_ && current_ < actions_.size()) {
        FiniteTimeAction& a = *actions_[current_];
        // Once an action of ours has cleaned up the target (RemoveSelf, a callback that removes it), the steps
        // without duration that follow at once still run in this frame, so a call after a removal is made;
        // nothing that takes time starts.
        if (isRemoved() && a.getDuration() > 0) return 0;
        if (!currentStarted_) {
            a.startWithTarget(target_);
            currentStarted_ = true;
        }
        const double before = a.getElapsed();
        // The leftover feeds the next step: with 0.1 left in this one, a dt of 0.25 gives the next
        // 0.15.
        dt = a.advance(dt);
        elapsed_ += a.getElapsed() - before;
        if (!a.isDone()) return 0;
        a.stop();
        ++current_;
        currentStarted_ = false;
    }
    // Reached when the list is used up, at once if it is empty; elapsed_ is set exactly to drop
    // rounding from the sums.
    if (!done_) {
        done_ = true;
        elapsed_ = duration_;
    }
    return dt;
}

// --- Spawn ---

Spawn::Spawn(std::vector<FiniteActionPtr> actions)
    : FiniteTimeAction(longestDuration(withoutNulls(actions))), actions_(withoutNulls(std::move(actions))) {}

ActionPtr Spawn::clone() const { return std::make_shared<Spawn>(cloneAll(actions_)); }

// The order is kept, since the children run side by side.
FiniteActionPtr Spawn::reverse() const {
    std::vector<FiniteActionPtr> reversed;
    for (const auto& a : actions_) {
        auto r = a->reverse();
        if (!r) return nullptr;
        reversed.push_back(std::move(r));
    }
    return std::make_shared<Spawn>(std::move(reversed));
}

void Spawn::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    for (auto& a : actions_) a->startWithTarget(target);
}

void Spawn::stop() {
    for (auto& a : actions_)
        if (!a->isDone()) a->stop();
}

double Spawn::advance(double dt) {
    if (done_) return dt;
    double leftover = dt;
    bool all = true;
    for (auto& a : actions_) {
        // Children that finished in earlier frames were stopped then and must not be stepped or
        // stopped again.
        if (a->isDone()) continue;
        if (isRemoved() && a->getDuration() > 0) return 0;
        leftover = std::min(leftover, a->advance(dt));
        if (a->isDone())
            a->stop();
        else
            all = false;
    }
    if (!all) {
        elapsed_ = std::min(duration_, elapsed_ + dt);
        return 0;
    }
    // The last of them to finish decides what time is left over.
    done_ = true;
    elapsed_ = duration_;
    return leftover;
}

// --- Repeat ---

Repeat::Repeat(FiniteActionPtr action, unsigned times)
    : FiniteTimeAction(action ? action->getDuration() * times : 0), action_(std::move(action)), times_(times) {}

// The clone gets the same count but none of the rounds already run.
ActionPtr Repeat::clone() const { return std::make_shared<Repeat>(action_->cloneFinite(), times_); }

void Repeat::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    round_ = 0;
    if (action_ && times_ > 0) action_->startWithTarget(target);
}

void Repeat::stop() {
    if (action_ && round_ < times_ && !action_->isDone()) action_->stop();
}

double Repeat::advance(double dt) {
    if (!action_ || times_ == 0) {
        done_ = true;
        return dt;
    }
    // Spare time runs into further rounds: an action of 0.2 with a dt of 0.5 completes two rounds
    // and gives the third about 0.1.
    while (!done_) {
        if (isRemoved()) return 0;
        const double before = action_->getElapsed();
        dt = action_->advance(dt);
        elapsed_ += action_->getElapsed() - before;
        if (!action_->isDone()) return 0;
        action_->stop();
        // The last round leaves before the restart below, so the action is not started once too
        // often.
        if (++round_ == times_) {
            done_ = true;
            elapsed_ = duration_;
            break;
        }
        action_->startWithTarget(target_);
        // A round without duration runs once per frame, not endlessly within one.
        if (action_->getDuration() <= 0) return 0;
    }
    return dt;
}

// --- Forever ---

ActionPtr Forever::clone() const { return std::make_shared<Forever>(action_->cloneFinite()); }

void Forever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    if (action_) action_->startWithTarget(target);
}

void Forever::stop() {
    if (action_ && !action_->isDone()) action_->stop();
}

// Never sets done_ and returns 0 on every path, so it passes no time on to whatever contains it.
double Forever::advance(double dt) {
    if (!action_) return 0;
    // Caps the rounds in one call, so a tiny duration with a large dt cannot hold up the frame;
    // time still left after that is dropped.
    for (int guard = 0; guard < 10000; ++guard) {
        if (isRemoved()) return 0;
        dt = action_->advance(dt);
        if (!action_->isDone()) return 0;
        action_->stop();
        action_->startWithTarget(target_);
        // The next round is already started but waits for the next frame when no time is left or
        // the action has no duration, which would otherwise loop without using any dt.
        if (action_->getDuration() <= 0 || dt <= 0) return 0;
    }
    return 0;
}

}  // namespace engine
