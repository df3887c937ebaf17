#pragma once
// The first-run tutorial that leads a new player from the main menu to the first battle: a text step on
// the main menu, then spotlights on the menu's world-map button, on level 1 of the map and on the level
// panel's Start. It is pending while the stored key "FightingGuide" is 1 (the battle's own guide clears it).
#include <string>

#include "engine/Geometry.h"

namespace engine {
class Node;
}

namespace FightingGuide {

inline constexpr int kZ = 987654;
inline constexpr int kTag = 123654;

bool isPending();
// Adds a spotlight over the hole (screen coordinates) to `scene` and marks the game as guiding.
void showSpotlight(engine::Node* scene, engine::Vec2 centre, engine::Size size);
// Removes the spotlight from the running scene, clears the guiding mark and reports the finished step.
void endSpotlight(int finishedStep);
// As endSpotlight, for a step left without being finished (nothing is reported).
void dropSpotlight();

}  // namespace FightingGuide
