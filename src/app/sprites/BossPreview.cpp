/*
 * Makes a boss for display by using the battle's own builder with neutral arguments.
 */
#include "app/sprites/BossPreview.h"

#include "app/sprites/Boss.h"

double bossPreviewScale(int enemyId) {
    switch (bossId(enemyId).number) {
        case 2: return 0.8;
        case 5: return 0.7;
        default: return 0.6;
    }
}

engine::NodePtr bossPreview(int enemyId) {
    auto boss = Enemy::newBoss(enemyId, 1, {}, 0, 0, engine::globalRandom());
    if (!boss) return nullptr;
    boss->setScale(bossPreviewScale(enemyId));
    // Cancels the entry scheduled during building, so no form follows.
    boss->showPlay(1);
    return boss;
}
