#include "app/scenes/SplashScene.h"

#include "app/MyApp.h"
#include "engine/Director.h"
#include "engine/Event.h"

std::shared_ptr<SplashScene> SplashScene::create() { return engine::make<SplashScene>(); }

void SplashScene::onEnter() {
    engine::Scene::onEnter();
    auto listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](engine::Touch&) {
        // One tap leaves the splash; later taps during the fade must not ask for the hub again.
        if (!entered_) {
            entered_ = true;
            MyApp::enterIndexScene();
        }
        return true;
    };
    engine::Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, this);
}
