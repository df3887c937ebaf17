/*
 * Copies the level's waves and plays them frame by frame. A caller runs step, spawns what came
 * due, then calls advance, which opens the next wave once entries and field are empty.
 */
#include "app/layers/battle/WaveSpawner.h"

#include <algorithm>

WaveSpawner::WaveSpawner(const std::vector<dataLevel::Wave>& waves) {
    // Numbered across all waves, so removeEntry can search every wave and hit one entry at most.
    int nextId = 1;
    waves_.reserve(waves.size());
    for (const auto& wave : waves) {
        Wave copy{wave.hpFactor, wave.bulletAttackFactor, {}};
        copy.entries.reserve(wave.entries.size());
        for (const auto& entry : wave.entries) copy.entries.push_back({entry, nextId++});
        waves_.push_back(std::move(copy));
    }
    // A level without waves is done from the start, which keeps step and advance from indexing an
    // empty list.
    levelDone_ = waves_.empty();
}

void WaveSpawner::step(std::vector<Due>& due) {
    if (levelDone_) return;
    Wave& wave = waves_[waveIndex_];
    for (const Entry& entry : wave.entries)
        if (entry.enemy.time == waveFrame_)
            due.push_back({entry.enemy, entry.id, wave.hpFactor, wave.bulletAttackFactor});
    // A boss entry stays but is not announced again, because the frame moves past its time.
    std::erase_if(wave.entries, [this](const Entry& e) { return e.enemy.time == waveFrame_ && !isBossId(e.enemy.enemyID); });
    ++waveFrame_;
}

void WaveSpawner::removeEntry(int entryId) {
    for (Wave& wave : waves_) std::erase_if(wave.entries, [entryId](const Entry& e) { return e.id == entryId; });
}

bool WaveSpawner::advance(size_t enemiesOnField) {
    if (levelDone_ || enemiesOnField > 0 || !waves_[waveIndex_].entries.empty()) return false;
    if (waveIndex_ + 1 < waves_.size()) {
        ++waveIndex_;
        waveFrame_ = 0;
        return false;
    }
    levelDone_ = true;
    return true;
}

int WaveSpawner::entriesLeft() const {
    return levelDone_ ? 0 : static_cast<int>(waves_[waveIndex_].entries.size());
}
