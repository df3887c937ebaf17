/*
 * Answers the level panel's questions from the player's data and the level's row, without touching
 * a widget. A start runs through pressStart, or through fightAnyway after a power warning. Both
 * share the caller's latch and end in the same depot check, so one panel gets to that check once.
 */
#include "app/layers/menus/LevelInfoRules.h"

#include <algorithm>
#include <utility>

#include "app/layers/common/GoodsIcon.h"
#include "app/tables/dataUser.h"
#include "app/tables/firingMath.h"

namespace LevelInfoRules {

namespace {

// UTF-8 continuation bytes have the form 10xxxxxx; a cut in front of one would split a character.
bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The largest cut at most `limit` bytes into the text that falls between two characters.
std::size_t boundaryAtOrBefore(std::string_view text, std::size_t limit) {
    std::size_t cut = std::min(limit, text.size());
    while (cut > 0 && cut < text.size() && isContinuationByte(text[cut])) --cut;
    return cut;
}

StartOutcome depotOrLaunch() {
    return dataUser::getPropCount() >= dataUser::getDepotMaxCapacity() ? StartOutcome::DepotFull
                                                                        : StartOutcome::Launch;
}

}  // namespace

double playerPower() {
    return firingMath::playerPower(dataUser::getBodyData().attack, dataUser::getWingmanData().attack,
                                   dataUser::getWeaponsData().attack, dataUser::getArmorData().attack);
}

std::string attemptsText(int levelId, const dataLevel::LevelInfoRow& info) {
    const Ref<LevelRecord> record = dataUser::getLevel(levelId);
    const int left = info.timeLimit - (record ? record->time : 0);
    return std::to_string(left) + "/" + std::to_string(info.timeLimit);
}

// Both cuts are measured from the story's start. With lineBytes 4 and three characters of three
// bytes they fall at 3 and 6, and the last character is dropped.
std::string cutStory(std::string_view story, std::size_t lineBytes) {
    const std::size_t first = boundaryAtOrBefore(story, lineBytes);
    const std::size_t second = std::max(first, boundaryAtOrBefore(story, 2 * lineBytes));
    return std::string(story.substr(0, first)) + "\n" + std::string(story.substr(first, second - first));
}

std::vector<int> dropPreview(const std::vector<dataLevel::DropCandidate>& drops) {
    std::vector<int> goods;
    for (const dataLevel::DropCandidate& drop : drops) {
        if (goods.size() == kDropSlots) break;
        if (std::find(goods.begin(), goods.end(), drop.propID) == goods.end()) goods.push_back(drop.propID);
    }
    std::vector<int> quality;
    for (int propID : goods) quality.push_back(GoodsIcon::qualityOf(propID));
    // Both lists are swapped together to stay aligned. Qualities 1, 1, 2 become 2, 1, 1 by
    // exchanging first and last, which also reverses the two equal goods.
    for (std::size_t i = 0; i < goods.size(); ++i)
        for (std::size_t j = i + 1; j < goods.size(); ++j)
            if (quality[i] < quality[j]) {
                std::swap(goods[i], goods[j]);
                std::swap(quality[i], quality[j]);
            }
    return goods;
}

StartOutcome pressStart(int levelId, const dataLevel::LevelInfoRow& info, double power, StartLatch& latch) {
    Ref<LevelRecord> record = dataUser::getLevel(levelId);
    if (!record) {
        dataUser::insertLevel(levelId, LevelRecord{});
        record = dataUser::getLevel(levelId);
    }
    // Energy equal to the cost is enough: 5 against a cost of 5 passes.
    if (dataUser::getEnergy() - info.engine < 0) return StartOutcome::RefillStamina;
    // At or past the limit: a table that lowered the limit must not leave a level open for ever.
    if (record && record->time >= info.timeLimit) return StartOutcome::DailyLimit;
    if (latch.set) return StartOutcome::Nothing;
    // The latch is still clear here, so the warning can come up again. It is set before the depot
    // check, so a full depot uses it up too.
    if (power < info.enemyPower) return StartOutcome::PowerWarning;
    latch.set = true;
    return depotOrLaunch();
}

StartOutcome fightAnyway(StartLatch& latch) {
    if (latch.set) return StartOutcome::Nothing;
    latch.set = true;
    return depotOrLaunch();
}

}  // namespace LevelInfoRules
