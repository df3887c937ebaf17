#pragma once
// Timed actions. An action advances by whole frames of 1/60 s. Each step hands the action a slice of time;
// the action uses what it needs and gives back the rest, so in a sequence the next action starts within the
// same frame and a chain of actions loses no time. An action of d seconds lands exactly on its end value on
// the frame where d is reached: 0.5 s takes 30 steps.
#include <memory>
#include <vector>

#include "engine/Node.h"

namespace engine {

// Two frame times summed may miss a deadline by rounding; deadlines count as reached within this slack.
inline constexpr double kActionTimeSlack = 1e-9;

class Action {
public:
    virtual ~Action() = default;
    virtual ActionPtr clone() const = 0;
    // Called when the action starts on a target (again for each round of a repeat).
    virtual void startWithTarget(Node* target) { target_ = target; }
    // Called once when the action is done or removed.
    virtual void stop() {}
    // Advances by dt seconds and returns the part of dt it did not need (0 while it still runs).
    virtual double advance(double dt) = 0;
    virtual bool isDone() const = 0;

    Node* getTarget() const { return target_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // Set by the action manager when the action is stopped or done; a composite checks it after each step
    // it hands on, since a callback inside may have stopped the whole action.
    bool isRemoved() const { return removed_; }

protected:
    Node* target_ = nullptr;

private:
    friend class ActionManager;
    int tag_ = kInvalidTag;
    bool removed_ = false;
    // The action pass it was started in, so it takes its first step in the next one.
    uint64_t startedInPass_ = 0;
};

class FiniteTimeAction : public Action {
public:
    double getDuration() const { return duration_; }
    // Elapsed time since start, at most the duration.
    double getElapsed() const { return elapsed_; }
    bool isDone() const override { return done_; }
    // The action played backwards, where it has one; null otherwise.
    virtual std::shared_ptr<FiniteTimeAction> reverse() const { return nullptr; }
    std::shared_ptr<FiniteTimeAction> cloneFinite() const {
        return std::static_pointer_cast<FiniteTimeAction>(clone());
    }
    void startWithTarget(Node* target) override {
        Action::startWithTarget(target);
        elapsed_ = 0;
        done_ = false;
    }

protected:
    explicit FiniteTimeAction(double duration) : duration_(duration < 0 ? 0 : duration) {}
    double duration_;
    double elapsed_ = 0;
    bool done_ = false;
};
using FiniteActionPtr = std::shared_ptr<FiniteTimeAction>;

// An action over time: update(t) receives the progress 0..1; on its last frame it receives exactly 1.
class ActionInterval : public FiniteTimeAction {
public:
    double advance(double dt) override;
    virtual void update(double progress) = 0;

protected:
    explicit ActionInterval(double duration) : FiniteTimeAction(duration) {}
};

// An action without duration: it acts on its first step and gives back all of the time.
class ActionInstant : public FiniteTimeAction {
public:
    double advance(double dt) override;
    virtual void execute() = 0;

protected:
    ActionInstant() : FiniteTimeAction(0) {}
};

// Runs its actions one after the other.
class Sequence : public FiniteTimeAction {
public:
    explicit Sequence(std::vector<FiniteActionPtr> actions);
    template <class... A>
    static std::shared_ptr<Sequence> create(A... actions) {
        return std::make_shared<Sequence>(std::vector<FiniteActionPtr>{std::move(actions)...});
    }
    ActionPtr clone() const override;
    FiniteActionPtr reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    double advance(double dt) override;

private:
    std::vector<FiniteActionPtr> actions_;
    size_t current_ = 0;
    bool currentStarted_ = false;
};

// Runs its actions side by side; done when the longest is.
class Spawn : public FiniteTimeAction {
public:
    explicit Spawn(std::vector<FiniteActionPtr> actions);
    template <class... A>
    static std::shared_ptr<Spawn> create(A... actions) {
        return std::make_shared<Spawn>(std::vector<FiniteActionPtr>{std::move(actions)...});
    }
    ActionPtr clone() const override;
    FiniteActionPtr reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    double advance(double dt) override;

private:
    std::vector<FiniteActionPtr> actions_;
};

// Runs an action `times` times in a row.
class Repeat : public FiniteTimeAction {
public:
    Repeat(FiniteActionPtr action, unsigned times);
    static std::shared_ptr<Repeat> create(FiniteActionPtr action, unsigned times) {
        return std::make_shared<Repeat>(std::move(action), times);
    }
    ActionPtr clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    double advance(double dt) override;

private:
    FiniteActionPtr action_;
    unsigned times_;
    unsigned round_ = 0;
};

// Runs an action again and again until it is stopped.
class Forever : public Action {
public:
    explicit Forever(FiniteActionPtr action) : action_(std::move(action)) {}
    static std::shared_ptr<Forever> create(FiniteActionPtr action) {
        return std::make_shared<Forever>(std::move(action));
    }
    ActionPtr clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    double advance(double dt) override;
    bool isDone() const override { return false; }

private:
    FiniteActionPtr action_;
};

}  // namespace engine
