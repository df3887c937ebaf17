/*
 * Adds and removes the menu tutorial's spotlight under one fixed tag, keeping MyApp::gIsGuiding in
 * step with it.
 */
#include "app/layers/guide/FightingGuide.h"

#include "app/MyApp.h"
#include "app/layers/guide/GuidLayer.h"
#include "config.h"
#include "engine/Director.h"

namespace FightingGuide {

bool isPending() { return readStoredKey(STORED_KEY::FIGHTING_GUIDE) == 1; }

void showSpotlight(engine::Node* scene, engine::Vec2 centre, engine::Size size) {
    if (!scene) return;
    auto spotlight = GuidLayer::create();
    scene->addChild(spotlight, kZ, kTag);
    // Shown only once it is in the scene, because showing converts the screen position to the
    // layer's own coordinates.
    spotlight->showGuideLayer(centre, size);
    MyApp::gIsGuiding = true;
}

void dropSpotlight() {
    MyApp::gIsGuiding = false;
    if (engine::Scene* scene = engine::Director::instance().getRunningScene()) scene->removeChildByTag(kTag);
}

void endSpotlight(int finishedStep) {
    dropSpotlight();
    // Finishing step 3 reports EVENT_STEP with "3" appended.
    MyApp::trackEvent(std::string(TRACK_EVENT_ID::EVENT_STEP) + std::to_string(finishedStep));
}

}  // namespace FightingGuide
