/*
 * Keeps each record it finds in a function-static map; an unknown id is not remembered, so it is
 * looked up again on each call.
 */
#include "app/sprites/EnemyRows.h"

#include <unordered_map>

EnemyRow enemyRow(int enemyId) {
    static std::unordered_map<int, EnemyRow> read;
    if (auto it = read.find(enemyId); it != read.end()) return it->second;
    auto record = dataEnemy::getEnemy(enemyId);
    if (!record) return nullptr;
    return read.emplace(enemyId, std::make_shared<const dataEnemy::EnemyRecord>(std::move(*record))).first->second;
}
