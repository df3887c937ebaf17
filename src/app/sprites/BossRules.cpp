/*
 * Computes boss values from the arguments alone, apart from the draws taken from the generator
 * passed in.
 */
#include "app/sprites/BossRules.h"

#include <cmath>
#include <string_view>

#include "app/sprites/heading.h"

int formOfMovement(const char* name) {
    const std::string_view n(name ? name : "");
    if (n.ends_with("b1")) return 1;
    if (n.ends_with("b2")) return 2;
    return 0;
}

int bossHpPercent(double hp, double start) {
    if (start <= 0) return 0;
    // Not clamped: 999 of 1000 gives 99, and -5 of 1000 gives -1.
    return static_cast<int>(std::floor(hp / start * 100));
}

double partAimAngle(engine::Vec2 part, engine::Vec2 plane, double present) {
    if (part == plane) return present;
    return heading::towards(plane, part);
}

double turnToward(double present, double wanted) {
    // Stops within one step of the goal, so the part does not jitter around it.
    if (std::abs(present - wanted) <= kPartTurnStep) return present;
    return present + (wanted > present ? kPartTurnStep : -kPartTurnStep);
}

engine::Vec2 partMuzzle(engine::Vec2 centre, double pictureHeight, double turn) {
    const double r = engine::degToRad(turn);
    // At turn 0 the offset is (0, 1) times half the height, so the point lies straight below.
    return centre - engine::Vec2{std::sin(r), std::cos(r)} * (pictureHeight / 2);
}

std::array<BossExplosion, kBossDeathExplosions> bossDeathExplosions(engine::Random& random) {
    std::array<BossExplosion, kBossDeathExplosions> out;
    out[0] = {{0, 0}, 5, 5};
    for (int i = 1; i <= 25; ++i) {
        BossExplosion& e = out[static_cast<std::size_t>(i)];
        const double x = static_cast<double>(random.randInt(1, 600) - 300);
        const double y = static_cast<double>(random.randInt(1, 600) - 300);
        e.offset = {x, y};
        e.scale = static_cast<double>(random.randInt(2, 5));
        // Runs from 0 to 4.8 s, so the last small one precedes the big one at 5 s.
        e.delay = 0.2 * (i - 1);
    }
    return out;
}
