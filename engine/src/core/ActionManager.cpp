#include "engine/ActionManager.h"

#include <algorithm>

namespace engine {

ActionManager::~ActionManager() {
    // Nodes may outlive the director: none may keep pointing at an entry of this manager.
    for (auto& e : entries_)
        if (e.target) e.target->actionEntry_ = Node::kNoEntry;
    // Actions that hold nodes may end them as they go; those nodes must find this manager empty.
    auto doomed = std::move(entries_);
    entries_.clear();
}

ActionManager::Entry* ActionManager::find(const Node* target) {
    if (!target || target->actionEntry_ >= entries_.size()) return nullptr;
    Entry& e = entries_[target->actionEntry_];
    return e.target == target ? &e : nullptr;
}

const ActionManager::Entry* ActionManager::find(const Node* target) const {
    return const_cast<ActionManager*>(this)->find(target);
}

ActionManager::Entry& ActionManager::entryFor(Node* target) {
    if (Entry* e = find(target)) return *e;
    Entry& e = entries_.emplace_back();
    e.target = target;
    if (!spareLists_.empty()) {
        e.actions = std::move(spareLists_.back());
        spareLists_.pop_back();
    }
    target->actionEntry_ = entries_.size() - 1;
    return e;
}

void ActionManager::forget(Entry& e, const ActionPtr& action) {
    for (auto& a : e.actions)
        if (a == action) {
            if (!a->removed_) --e.live;
            a.reset();
        }
}

void ActionManager::addAction(ActionPtr action, Node* target) {
    if (!action || !target) return;
    // Run again while it still has a place, here or on the node it ran on before: the old place goes, so it
    // steps once a frame and only here. The old node is matched by address alone: it may be gone.
    if (const Node* before = action->getTarget(); before && before != target)
        for (Entry& old : entries_)
            if (old.target == before) {
                forget(old, action);
                if (old.live == 0) release(old);
                break;
            }
    action->startWithTarget(target);
    Entry& e = entryFor(target);
    forget(e, action);
    action->removed_ = false;
    action->startedInPass_ = updating_ ? pass_ : 0;
    e.actions.push_back(std::move(action));
    ++e.live;
}

void ActionManager::release(Entry& e) {
    // The list is cleared later, after the pass: the action stepping now may be in it.
    e.target->actionEntry_ = Node::kNoEntry;
    e.target = nullptr;
    needsCompact_ = true;
}

void ActionManager::finish(Entry& e, Action& action) {
    if (action.removed_) return;
    action.removed_ = true;
    if (--e.live == 0) release(e);
    // Last: stop() may run game code that starts actions, which may move the entries.
    action.stop();
}

void ActionManager::tidy(Entry& e) {
    // Every action in the list is live unless one was stopped or replaced since the last tidy.
    if (e.actions.size() == e.live) return;
    std::erase_if(e.actions, [](const ActionPtr& a) { return !a || a->removed_; });
}

template <class Match>
void ActionManager::stopWhere(const Node* target, Match match, bool onlyFirst) {
    ++stopping_;
    // Stopping runs game code: look the entry up again after each action stopped.
    for (size_t j = 0;; ++j) {
        Entry* e = find(target);
        if (!e || j >= e->actions.size()) break;
        ActionPtr a = e->actions[j];
        if (!a || a->removed_ || !match(*a)) continue;
        finish(*e, *a);
        if (onlyFirst) break;
    }
    // Between passes (and not inside another stop) the stopped ones go at once.
    if (--stopping_ == 0 && !updating_)
        if (Entry* e = find(target)) tidy(*e);
}

void ActionManager::removeAction(Action* action) {
    if (action) stopWhere(action->getTarget(), [action](const Action& a) { return &a == action; }, true);
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
    stopWhere(target, [](const Action&) { return true; }, false);
}

void ActionManager::removeActionByTag(int tag, const Node* target) {
    stopWhere(target, [tag](const Action& a) { return a.getTag() == tag; }, true);
}

void ActionManager::removeAllActionsByTag(int tag, const Node* target) {
    stopWhere(target, [tag](const Action& a) { return a.getTag() == tag; }, false);
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    if (const Entry* e = find(target))
        for (const auto& a : e->actions)
            if (a && !a->removed_ && a->getTag() == tag) return a.get();
    return nullptr;
}

size_t ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
    const Entry* e = find(target);
    return e ? e->live : 0;
}

void ActionManager::update(double dt) {
    updating_ = true;
    ++pass_;
    // Indices, not references: a callback may start actions on new targets and so grow entries_.
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (!entries_[i].target || !entries_[i].target->isActive()) continue;
        for (size_t j = 0; j < entries_[i].actions.size(); ++j) {
            Action* a = entries_[i].actions[j].get();
            if (!a || a->removed_ || a->startedInPass_ == pass_) continue;
            a->advance(dt);
            if (a->isDone() && !a->removed_) finish(entries_[i], *a);
            if (!entries_[i].target || !entries_[i].target->isActive()) break;
        }
    }
    updating_ = false;
    for (auto& e : entries_) tidy(e);
    if (needsCompact_) compact();
}

void ActionManager::compact() {
    needsCompact_ = false;
    size_t kept = 0;
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (!e.target) {
            e.actions.clear();
            spareLists_.push_back(std::move(e.actions));
            continue;
        }
        if (kept != i) entries_[kept] = std::move(e);
        entries_[kept].target->actionEntry_ = kept;
        ++kept;
    }
    entries_.resize(kept);
}

}  // namespace engine
