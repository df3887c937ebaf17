#pragma once
// Steps every running action once per frame, target by target in the order their first action was run.
#include <unordered_map>
#include <vector>

#include "engine/Action.h"

namespace engine {

class ActionManager {
public:
    // The action starts at once; it takes its first step in the next action pass.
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
        Node* target = nullptr;
        std::vector<ActionPtr> actions;
    };
    Entry* find(const Node* target);
    const Entry* find(const Node* target) const;
    void finish(Action& action);
    void sweep();

    std::vector<Entry> entries_;
    std::unordered_map<const Node*, size_t> index_;
    std::vector<std::pair<Node*, ActionPtr>> pending_;
    bool updating_ = false;
    bool dirty_ = false;
};

}  // namespace engine
