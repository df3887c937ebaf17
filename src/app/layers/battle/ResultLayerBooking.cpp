/*
 * Turns a battle result into profile changes and a summary for the win screen. bookWin drives the
 * rest: rollDrops picks the goods, grantDrop files them, and the helpers handle payment, stars and
 * daily counts. It opens one Booking before the first change and commits it after the last, so a
 * new step belongs between those two points.
 */
#include "app/layers/battle/ResultLayerBooking.h"

#include <algorithm>
#include <string>
#include <utility>

#include "app/MyApp.h"
#include "app/layers/common/GoodsIcon.h"
#include "app/tables/Booking.h"
#include "app/tables/dataProp.h"
#include "app/tables/dataUser.h"
#include "app/tables/levelKinds.h"
#include "config.h"
#include "engine/Log.h"

namespace ResultLayer {

namespace {

constexpr int kFirstGoods = 1;
constexpr int kLastGoods = GoodsIcon::kLastEquipmentProp;
constexpr int kLastMaterial = 15;
constexpr int kLastResource = 30;
constexpr int kFirstWinTrackedLevel = 4;

// rollDrops filters with this, and grantDrop relies on it because it checks no outer bounds
// itself.
bool isDroppable(int propID) { return propID >= kFirstGoods && propID <= kLastGoods; }

// The exchange the screen has always used: every later drop of higher quality swaps into place i.
void sortByQuality(std::vector<int>& drops) {
    // Qualities are looked up once per drop and swapped along with the drops, so index i must
    // describe the same drop in both lists.
    std::vector<int> quality;
    quality.reserve(drops.size());
    for (int propID : drops) quality.push_back(GoodsIcon::qualityOf(propID));
    // Equal qualities may change their order: A, B, C with qualities 2, 2, 3 come out as C, B, A,
    // because C trades places with A.
    for (size_t i = 0; i < drops.size(); ++i)
        for (size_t j = i + 1; j < drops.size(); ++j)
            if (quality[i] < quality[j]) {
                std::swap(quality[i], quality[j]);
                std::swap(drops[i], drops[j]);
            }
}

// A three-star win pays only while the level's first three-star payment is still to come, and marks it.
bool payDiamonds(int levelId, int stars, int num) {
    // Wins with one or two stars skip the flag: they pay each time and do not use up the
    // three-star payment.
    if (stars == 3) {
        const Ref<LevelRecord> record = dataUser::getLevel(levelId);
        // Any stored state counts as already paid; a level without a record does not.
        if (record && record->state.has_value()) return false;
        dataUser::setLevelsState(levelId, true);
    }
    dataUser::increaseDiamond(num);
    return true;
}

// True when this is the first win of level 4 (its flag goes to the store with the booking).
bool countFirstWinOfLevel4(int levelId, dataUser::Booking& booking) {
    // The flag is read before it is set, so true comes back only for the win that sets it.
    if (levelId != kFirstWinTrackedLevel || readStoredKey(STORED_KEY::ONE_PASS_4_LEVEL)) return false;
    booking.setStoredKey(STORED_KEY::ONE_PASS_4_LEVEL, true);
    return true;
}

void countDailyWin(int levelId) {
    const Ref<const TaskProgress> task = dataUser::getTask();
    // Only the counter of the matching task is filled in; the others stay unset in the changes.
    dataUser::TaskChanges changes;
    switch (dailyTaskOf(levelId)) {
        case 52: changes.task52_n = task->task52.num + 1; break;
        case 53: changes.task53_n = task->task53.num + 1; break;
        default: changes.task51_n = task->task51.num + 1; break;
    }
    dataUser::setTask(changes);
}

}  // namespace

int starsFromHp(double hp) {
    hp = std::min(hp, 100.0);
    if (hp >= kThreeStarHp) return 3;
    if (hp > kTwoStarHp) return 2;
    return 1;
}

std::vector<int> rollDrops(const dataLevel::LevelInfoRow& level, engine::Random& random) {
    std::vector<int> equipment, others;
    for (const dataLevel::DropCandidate& candidate : level.prop) {
        // Every candidate takes its draw, a skipped one too, so the rolls after it do not shift.
        const bool won = candidate.propProbability > random.rand01();
        if (!isDroppable(candidate.propID)) {
            engine::logError("level \"" + level.name + "\" drops goods " + std::to_string(candidate.propID) +
                             ", which is no goods of the catalogue; skipped");
            continue;
        }
        if (won) (GoodsIcon::isEquipment(candidate.propID) ? equipment : others).push_back(candidate.propID);
    }
    std::vector<int> drops = std::move(equipment);
    drops.insert(drops.end(), others.begin(), others.end());
    // The cut comes before the quality sort, so equipment wins over better goods. With three
    // pieces of equipment, two other goods and a limit of 4, the last of the others is lost. A
    // negative limit counts as 0, and the list never grows.
    drops.resize(std::min(drops.size(), static_cast<size_t>(std::max(level.leaveLimit, 0))));
    if (drops.size() > 1) sortByQuality(drops);
    return drops;
}

void grantDrop(int propID) {
    if (propID <= kLastMaterial) {
        dataUser::gift_addMaterial(propID);
    } else if (propID <= kLastResource) {
        dataUser::gift_addResource(propID);
    } else {
        // Everything above 30 is taken as equipment: goods 31 is equipment 1.
        const int id = GoodsIcon::equipmentIdOf(propID);
        const auto row = dataProp::getPlayerEquip(id);
        EquipmentRecord record;
        record.id = id;
        record.experience = 0;
        record.tag = 0;
        // Equipment missing from the table is still granted, at level 1 with no attack.
        record.level = row ? row->minLevel : 1;
        record.attack = row ? row->initAttack : 0;
        dataUser::gift_addEquipment(record);
    }
}

int dailyTaskOf(int levelId) {
    // Elite is tested first, so a level of both kinds would count toward 52.
    if (levelKinds::isEliteLevel(levelId)) return 52;
    if (levelKinds::isBossLevel(levelId)) return 53;
    return 51;
}

WinBooking bookWin(const BattleResult& result, engine::Random& random) {
    WinBooking booking;
    if (!result.id) {
        engine::logError("a won battle came back without its level; nothing is booked");
        return booking;
    }
    const int id = *result.id;
    const auto level = dataLevel::getLevelInfo(id);
    if (!level) engine::logError("won level " + std::to_string(id) + " has no level info: no drops, no stamina");

    // The whole win is one booking: a game stopped at any moment of it leaves it on disk whole or not at all.
    dataUser::Booking all;
    // A level without info still gets its stars, payment, pass and daily count; only drops and
    // stamina are left out.
    if (level) booking.drops = rollDrops(*level, random);
    for (int propID : booking.drops) grantDrop(propID);

    booking.stars = starsFromHp(result.hp);
    booking.paid = payDiamonds(id, booking.stars, result.num);
    dataUser::passLevel(id, booking.stars);
    if (level) dataUser::increaseEnergy(-level->engine);
    const bool firstWinOf4 = countFirstWinOfLevel4(id, all);
    dataUser::increaseLevelTime(id);
    countDailyWin(id);
    // On failure a fresh result replaces the filled one, so the screen shows no goods or stars
    // that were not kept.
    if (!all.commit()) {
        engine::logError("the win of level " + std::to_string(id) + " could not be saved; nothing is booked");
        WinBooking none;
        none.saved = false;
        return none;
    }
    // Sent only after the commit, so a win that could not be saved is not reported.
    if (firstWinOf4) MyApp::trackEvent(TRACK_EVENT_ID::EVENT_SUCCESS_LEVEL4);
    return booking;
}

}  // namespace ResultLayer
