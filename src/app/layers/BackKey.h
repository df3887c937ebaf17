#pragma once
// The phone's back key for one screen or overlay: while the node is in the running scene, a release of the
// back key runs the action and goes no further, so the screens under it do not also act on it. Only the
// phone has the key; elsewhere nothing listens.
#include <functional>

#include "engine/Node.h"

namespace BackKey {

void listen(engine::Node* owner, std::function<void()> action);

}  // namespace BackKey
