#pragma once
// The battle's wave clock. Wave 1 starts at frame 0; every step the entries of the current wave whose time
// is the wave's frame come due, in list order. A plane entry leaves the wave as it spawns; a boss entry is
// announced and stays in the wave until its boss has arrived, so the wave cannot end before the boss
// exists. A wave ends when it has no entries left and no enemy is on the field; the next one starts with its
// clock at 0, and after the last the level is done.
#include <optional>
#include <vector>

#include "app/tables/dataLevel.h"

inline constexpr int kBossIdFloor = 100000;  // enemy ids above this are bosses
inline bool isBossId(int enemyId) { return enemyId > kBossIdFloor; }

class WaveSpawner {
public:
    struct Due {
        dataLevel::WaveEnemy entry;
        int entryId = 0;  // stays with the entry, so a boss entry is taken out by identity
        std::optional<double> hpFactor, bulletAttackFactor;
        bool isBoss() const { return isBossId(entry.enemyID); }
    };

    WaveSpawner() = default;
    explicit WaveSpawner(const std::vector<dataLevel::Wave>& waves);

    // The entries due this step (appended to `due`, which the caller clears and reuses); plane entries are
    // taken out of the wave, then the wave's clock moves on.
    void step(std::vector<Due>& due);
    // Takes a boss entry out of its wave once the boss has arrived. An unknown id changes nothing.
    void removeEntry(int entryId);
    // Called after spawning with the number of enemies on the field; moves on to the next wave when this
    // one is over. True on the step the level becomes done.
    bool advance(size_t enemiesOnField);

    bool levelDone() const { return levelDone_; }
    int waveIndex() const { return waveIndex_ + 1; }  // 1-based
    int waveFrame() const { return waveFrame_; }
    int waveCount() const { return static_cast<int>(waves_.size()); }
    // Entries of the current wave not yet taken out.
    int entriesLeft() const;

private:
    struct Entry {
        dataLevel::WaveEnemy enemy;
        int id = 0;
    };
    struct Wave {
        std::optional<double> hpFactor, bulletAttackFactor;
        std::vector<Entry> entries;
    };
    std::vector<Wave> waves_;
    size_t waveIndex_ = 0;
    int waveFrame_ = 0;
    bool levelDone_ = false;
};
