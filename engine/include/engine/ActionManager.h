#pragma once
// Steps every running action once per frame, target by target in the order their first action was run.
// Each target with actions has one entry, found through the node itself: running, stopping and finishing an
// action cost the target's own few actions, never the number of targets, and the entries' storage is
// reused, so a steady battle allocates nothing here. An action may be stopped at any time, inside its own
// callback or another's, or between passes; it is stopped once and never steps again.
#include <cstdint>
#include <vector>

#include "engine/Action.h"

namespace engine {

class ActionManager {
public:
    ActionManager() = default;
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // The action starts at once; it takes its first step in the next action pass. An action object that
    // was stopped may be run again (a node that is shown again keeps its animation).
    void addAction(ActionPtr action, Node* target);
    void removeAction(Action* action);
    void removeAllActionsFromTarget(const Node* target);
    void removeActionByTag(int tag, const Node* target);
    void removeAllActionsByTag(int tag, const Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    size_t numberOfRunningActionsInTarget(const Node* target) const;

    // One frame for the actions of every active target.
    void update(double dt);

private:
    struct Entry {
        Node* target = nullptr;  // null once the target has left
        std::vector<ActionPtr> actions;  // stopped ones are null or marked, until tidied
        size_t live = 0;  // the actions not stopped: fewer than the list holds while some wait to be tidied
    };
    Entry* find(const Node* target);
    const Entry* find(const Node* target) const;
    Entry& entryFor(Node* target);
    // Marks the action stopped and stops it; an entry left without actions lets go of its target.
    void finish(Entry& entry, Action& action);
    void release(Entry& entry);
    // Takes the action's place in the entry's list, counting it off if it was live.
    void forget(Entry& entry, const ActionPtr& action);
    // Drops the stopped actions from an entry's list.
    void tidy(Entry& entry);
    template <class Match>
    void stopWhere(const Node* target, Match match, bool onlyFirst);
    // Removes the entries let go, keeping the others in order.
    void compact();

    std::vector<Entry> entries_;
    // Action lists of entries gone, kept with their capacity for the next targets.
    std::vector<std::vector<ActionPtr>> spareLists_;
    uint64_t pass_ = 1;
    bool updating_ = false;
    int stopping_ = 0;
    bool needsCompact_ = false;
};

}  // namespace engine
