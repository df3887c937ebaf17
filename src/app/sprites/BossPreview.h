#pragma once
// The boss the level panel shows: the level's boss, scaled for the panel's frame, playing its show
// movement a second after it is built. It builds no parts, never fires and sends no hit-point event.
#include "engine/Node.h"

// A preview of boss `enemyId` (the first entry of the level's last wave), or null (logged) for an id
// without a record. The panel places it (its origin is the boss's centre) and adds it to its frame.
engine::NodePtr bossPreview(int enemyId);

// 0.8 for boss 2, 0.7 for boss 5, 0.6 for the others.
double bossPreviewScale(int enemyId);
