/*
 * Works out where the world map's levels stand, how far the player has come, and how the map is
 * dressed and scrolled, without touching a node. progressOf condenses the level records into a
 * MapProgress. nodeState and dressingOf judge from that summary and ask isOpen only about the
 * current level, while startOffsets joins it with the position table. These functions hold no
 * state of their own. RoadAnimation and Fling do, and they count in calls, so each must be stepped
 * exactly once per frame.
 */
#include "app/layers/menus/MapRules.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/tables/dataLevel.h"
#include "app/tables/dataUser.h"
#include "app/tables/levelKinds.h"
#include "engine/Log.h"

namespace MapRules {

namespace {

constexpr double kRoadDotSpacing = 11;
constexpr double kOpeningHeight = 480;
constexpr double kDesignHeight = 960;

constexpr std::array<engine::Vec2, kLevelCount> kPositions = {{
    {500, 190},  {250, 230},  {100, 400},  {270, 570},  {480, 650},  {600, 790},  {320, 910},  {100, 1030},
    {100, 1300}, {350, 1300}, {350, 1490}, {500, 1630}, {500, 1880}, {200, 1700}, {100, 1920}, {350, 1990},
    {350, 2160}, {420, 2360}, {300, 2560}, {200, 2810}, {220, 3090}, {320, 2940}, {400, 2660}, {550, 2850},
    {550, 3050}, {550, 3290}, {480, 3530}, {100, 3350}, {220, 3600}, {480, 3740}, {280, 3890}, {280, 4140},
    {150, 4340}, {100, 4580}, {150, 4850}, {450, 4890}, {450, 5170}, {320, 5310}, {170, 5450}, {540, 5650},
    {150, 5690}, {320, 6010}, {420, 6230}, {460, 6450}, {320, 6670}, {100, 6890}, {280, 7090}, {400, 7350},
    {200, 7600}, {350, 8000}, {320, 8350},
}};

}  // namespace

LevelKind kindOf(int level) {
    // Boss is asked first, so a level that both tables claim counts as a boss.
    if (levelKinds::isBossLevel(level)) return LevelKind::Boss;
    if (levelKinds::isEliteLevel(level)) return LevelKind::Elite;
    return LevelKind::Normal;
}

KindLook lookOf(LevelKind kind) {
    switch (kind) {
        case LevelKind::Boss: return {{254, 126, 130}, "jihuohong.png", "weijihuoguanka da.png"};
        case LevelKind::Elite: return {{254, 250, 133}, "jihuocheng.png", "weijihuoguanka xiao.png"};
        case LevelKind::Normal: break;
    }
    return {{0, 236, 247}, "jihuolan.png", "weijihuoguanka xiao.png"};
}

engine::Vec2 levelPosition(int level) {
    // Clamping keeps the index inside the table: level 0 gets level 1's place and level 60 gets
    // level 51's.
    return kPositions[static_cast<size_t>(std::clamp(level, 1, kLevelCount)) - 1];
}

MapProgress progressOf(const std::vector<Ref<LevelRecord>>& levels) {
    MapProgress progress;
    // The run ends at the first null record, so records behind a gap count for nothing. With stars
    // 3, 2 and 0 on levels 1 to 3 and null after them, records is 3, passed drops to 2, totalStars
    // is 5 and current is 3.
    int records = 0;
    while (records < static_cast<int>(levels.size()) && records < kLevelCount && levels[records]) ++records;
    progress.passed = records;
    if (records > 0 && levels[records - 1]->star == 0) --progress.passed;
    for (int i = 0; i < progress.passed; ++i) progress.totalStars += levels[i]->star;
    if (progress.passed < kLevelCount) progress.current = progress.passed + 1;
    return progress;
}

MapProgress currentProgress() { return progressOf(dataUser::getLevels()); }

bool isOpen(int level, int totalStars) {
    const auto info = dataLevel::getLevelInfo(level);
    if (!info) {
        engine::logError("world map: level " + std::to_string(level) + " has no levelInfo row; it stays closed");
        return false;
    }
    return info->condition <= totalStars;
}

NodeState nodeState(const MapProgress& progress, int level) {
    if (level <= progress.passed) return NodeState::Passed;
    // The empty check must come before the dereference. Levels up to passed have already returned,
    // so what gets past this line is the current level itself.
    if (!progress.current || level > *progress.current) return NodeState::Future;
    return isOpen(level, progress.totalStars) ? NodeState::CurrentOpen : NodeState::CurrentLocked;
}

Dressing dressingOf(const MapProgress& progress, bool firstPass) {
    if (!progress.current) return Dressing::None;
    // Tested before isOpen, so with nothing won the star condition of level 1 plays no part in the
    // dressing.
    if (progress.passed == 0) return Dressing::FirstLevel;
    const bool open = isOpen(*progress.current, progress.totalStars);
    if (!firstPass) return open ? Dressing::Open : Dressing::Locked;
    return open ? Dressing::Unlock : Dressing::LockedAfterWin;
}

std::string conditionText(int level) {
    const auto info = dataLevel::getLevelInfo(level);
    return "关卡开启需要星星数达到" + std::to_string(info ? info->condition : 0);
}

Road roadBetween(engine::Vec2 a, engine::Vec2 b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    Road road;
    // A vertical road is handled apart because dy / dx would divide by zero. atan alone covers
    // only -90 to 90 degrees, so roads running left get 180 added: from level 1 to level 2, dx is
    // -250 and dy is 40, atan gives about -9 and the angle is about 171.
    if (dx == 0)
        road.angle = dy > 0 ? 90 : -90;
    else
        road.angle = std::atan(dy / dx) * 180 / std::numbers::pi + (dx < 0 ? 180 : 0);
    // Level 1 to level 2 is about 253.2 long, which gives 23 dots. Points closer than 11 give n =
    // 0, and then the loop below never runs and never divides by n.
    const int n = static_cast<int>(std::floor(std::hypot(dx, dy) / kRoadDotSpacing));
    road.dots.reserve(static_cast<size_t>(std::max(n, 0)));
    for (int k = 1; k <= n; ++k) road.dots.push_back({a.x + dx * k / n, a.y + dy * k / n});
    return road;
}

RoadAnimation::Step RoadAnimation::advance() {
    Step step;
    // The equality test relies on frame_ growing by one in each call. On a three-dot road the dots
    // come when frame_ is 4, 8 and 12, so the first one appears in the fifth call, and the flash
    // comes with dot 2.
    if (frame_ == kFramesPerDot * next_ && next_ <= dots_) {
        step.dot = next_++;
        // The flash belongs to the frame that adds the last dot but one (the last, on a one-dot road).
        step.flash = next_ == dots_ || (dots_ == 1 && step.dot == 1);
    }
    ++frame_;
    return step;
}

std::array<double, 3> lowerBounds(double pictureHeight, double screenHeight) {
    // Screen height beyond the design height raises all three bounds by the same amount. The
    // factors 2, 4 and 8 stand in the same proportion as kLayerRatios, so the layers reach their
    // ends together on a screen of design height.
    const double extra = screenHeight - kDesignHeight;
    return {-2 * pictureHeight + extra, -4 * pictureHeight + extra, -8 * pictureHeight + extra};
}

std::array<double, 3> startOffsets(const MapProgress& progress) {
    // Level 3 at y 400 lies below 480, so the offsets stay 0. Level 5 at y 650 has a rise of 170,
    // giving -42.5, -85 and -170. With every level won the map opens at the bottom.
    const double y = progress.current ? std::max(kOpeningHeight, levelPosition(*progress.current).y) : kOpeningHeight;
    const double rise = y - kOpeningHeight;
    return {-rise * kLayerRatios[0], -rise * kLayerRatios[1], -rise * kLayerRatios[2]};
}

std::optional<Fling> Fling::onRelease(double distance, int frames) {
    // A distance of 0 has to leave here, since the next branch takes its direction from the sign.
    if (frames >= kMaxFrames || distance == 0) return std::nullopt;
    // Released in the frame of its press: no time has passed, so the speed is the most a fling may have.
    if (frames <= 0) return Fling(distance > 0 ? kMaxSpeed : -kMaxSpeed);
    return Fling(std::clamp(distance / frames, -kMaxSpeed, kMaxSpeed));
}

double Fling::step() {
    // The speed drops before it is reported, so a fling of 60 first moves 59.8. start_ keeps the
    // direction of the release and decides which way the slowdown pulls.
    speed_ += start_ > 0 ? -kSlowdown : kSlowdown;
    // Whole fifths of a pixel taken away one by one leave a crumb where the speed should read 0.
    constexpr double kStopped = 1e-9;
    const bool sameSign = start_ > 0 ? speed_ > kStopped : speed_ < -kStopped;
    if (!sameSign) {
        speed_ = 0;
        // With start_ at 0 a further call adds 0.2, fails the sign test and lands here again, so a
        // stopped fling keeps returning 0.
        start_ = 0;
        return 0;
    }
    return speed_;
}

}  // namespace MapRules
