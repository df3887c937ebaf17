#include "engine/ActionManager.h"

#include <algorithm>

namespace engine {

ActionManager::Entry* ActionManager::find(const Node* target) {
    auto it = index_.find(target);
    return it == index_.end() ? nullptr : &entries_[it->second];
}

const ActionManager::Entry* ActionManager::find(const Node* target) const {
    auto it = index_.find(target);
    return it == index_.end() ? nullptr : &entries_[it->second];
}

void ActionManager::addAction(ActionPtr action, Node* target) {
    if (!action || !target) return;
    action->startWithTarget(target);
    if (updating_) {
        pending_.emplace_back(target, std::move(action));
        return;
    }
    if (Entry* e = find(target)) {
        e->actions.push_back(std::move(action));
        return;
    }
    index_[target] = entries_.size();
    entries_.push_back({target, {std::move(action)}});
}

void ActionManager::finish(Action& action) {
    if (action.isRemoved()) return;
    action.markRemoved();
    dirty_ = true;
    action.stop();
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    for (auto& e : entries_)
        for (auto& a : e.actions)
            if (a.get() == action) finish(*a);
    for (auto& [t, a] : pending_)
        if (a.get() == action) finish(*a);
    if (!updating_) sweep();
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
    if (Entry* e = find(target))
        for (auto& a : e->actions) finish(*a);
    for (auto& [t, a] : pending_)
        if (t == target) finish(*a);
    if (!updating_) sweep();
}

void ActionManager::removeActionByTag(int tag, const Node* target) {
    if (Entry* e = find(target))
        for (auto& a : e->actions)
            if (!a->isRemoved() && a->getTag() == tag) {
                finish(*a);
                if (!updating_) sweep();
                return;
            }
    for (auto& [t, a] : pending_)
        if (t == target && !a->isRemoved() && a->getTag() == tag) {
            finish(*a);
            return;
        }
}

void ActionManager::removeAllActionsByTag(int tag, const Node* target) {
    if (Entry* e = find(target))
        for (auto& a : e->actions)
            if (a->getTag() == tag) finish(*a);
    for (auto& [t, a] : pending_)
        if (t == target && a->getTag() == tag) finish(*a);
    if (!updating_) sweep();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    if (const Entry* e = find(target))
        for (const auto& a : e->actions)
            if (!a->isRemoved() && a->getTag() == tag) return a.get();
    for (const auto& [t, a] : pending_)
        if (t == target && !a->isRemoved() && a->getTag() == tag) return a.get();
    return nullptr;
}

size_t ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
    size_t n = 0;
    if (const Entry* e = find(target))
        n += static_cast<size_t>(std::count_if(e->actions.begin(), e->actions.end(),
                                               [](const ActionPtr& a) { return !a->isRemoved(); }));
    for (const auto& [t, a] : pending_)
        if (t == target && !a->isRemoved()) ++n;
    return n;
}

void ActionManager::update(double dt) {
    updating_ = true;
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (!entries_[i].target->isActive()) continue;
        // Actions run by a callback go to pending_, so this list keeps its size while we walk it.
        for (size_t j = 0; j < entries_[i].actions.size(); ++j) {
            Action& a = *entries_[i].actions[j];
            if (a.isRemoved()) continue;
            a.advance(dt);
            if (a.isDone()) finish(a);
            if (!entries_[i].target->isActive()) break;
        }
    }
    updating_ = false;
    sweep();
}

void ActionManager::sweep() {
    if (!dirty_ && pending_.empty()) return;
    dirty_ = false;
    for (auto& e : entries_)
        std::erase_if(e.actions, [](const ActionPtr& a) { return a->isRemoved(); });
    std::erase_if(entries_, [](const Entry& e) { return e.actions.empty(); });
    auto pending = std::move(pending_);
    pending_.clear();
    index_.clear();
    for (size_t i = 0; i < entries_.size(); ++i) index_[entries_[i].target] = i;
    for (auto& [target, action] : pending) {
        if (action->isRemoved()) continue;
        if (Entry* e = find(target)) {
            e->actions.push_back(std::move(action));
        } else {
            index_[target] = entries_.size();
            entries_.push_back({target, {std::move(action)}});
        }
    }
}

}  // namespace engine
