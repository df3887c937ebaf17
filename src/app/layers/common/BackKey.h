#pragma once
// The phone's back key for a screen: the action runs when the key is released, only where the game
// behaves as the phone, and only while the screen is in the running scene (the listener is bound to it).
#include <functional>

#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/Node.h"
#include "engine/Platform.h"

inline void onBackKey(engine::Node* screen, std::function<void()> action) {
    auto listener = engine::KeyListener::create();
    listener->onKeyReleased = [action = std::move(action)](int key) {
        if (key != engine::kKeyBack || engine::currentPlatform() != engine::Platform::Android) return false;
        action();
        return true;
    };
    engine::Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, screen);
}
