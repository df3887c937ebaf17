/*
 * Ties a key listener to a node on Android and does nothing on other platforms.
 */
#include "app/layers/BackKey.h"

#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/Platform.h"

namespace BackKey {

void listen(engine::Node* owner, std::function<void()> action) {
    if (engine::currentPlatform() != engine::Platform::Android) return;
    auto listener = engine::EventListenerKeyboard::create();
    listener->onKeyReleased = [action = std::move(action)](int keyCode) {
        // Any other key is reported as not handled; only the back key runs the action and is
        // claimed.
        if (keyCode != engine::kKeyBack) return false;
        action();
        return true;
    };
    engine::Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, owner);
}

}  // namespace BackKey
