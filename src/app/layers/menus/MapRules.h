#pragma once
// The world map's rules, apart from its nodes and pictures: where the 51 levels stand, what kind each is,
// how far the player has come (passed levels, the current level, the stars), how the current level is
// dressed, the dotted roads between levels and the scroll with its fling. The map screen builds from these
// and tests call them without a screen.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/tables/PlayerData.h"
#include "engine/Geometry.h"

namespace MapRules {

inline constexpr int kLevelCount = 51;

// --- Levels and their kinds -------------------------------------------------------------------------------

enum class LevelKind { Normal, Elite, Boss };
LevelKind kindOf(int level);

struct KindLook {
    engine::Color3B tint;  // the ring and the flash
    const char* lit;
    const char* unlit;
};
KindLook lookOf(LevelKind kind);

// The centre of level n's node in the node layer (y up, level 1 near the bottom); n in 1..51.
engine::Vec2 levelPosition(int level);

// --- Progress ---------------------------------------------------------------------------------------------

struct MapProgress {
    int passed = 0;              // P: levels won, counted from level 1 to the first level never started
    std::optional<int> current;  // C = P + 1, none when every level is won
    int totalStars = 0;          // stars of levels 1..P
};

// From the profile's level records (element i = level i + 1, null for a level never started). The last
// record of the run counts as passed only once it has a star.
MapProgress progressOf(const std::vector<Ref<LevelRecord>>& levels);
// The profile's progress as it stands.
MapProgress currentProgress();
// Whether the level's star condition is met; a level without a table row stays closed (logged).
bool isOpen(int level, int totalStars);

enum class NodeState { Passed, CurrentOpen, CurrentLocked, Future };
NodeState nodeState(const MapProgress& progress, int level);

// How the current level is dressed when the map is built, and how it answers a tap.
enum class Dressing {
    None,            // every level won: no current level
    FirstLevel,      // nothing won yet: level 1 lit with the ring and the pointer, tapped like a passed level
    Open,            // lit road in, lit with the ring and the pointer; tap box of level 1's size
    Locked,          // lit road in, locked; a tap shows the star condition
    Unlock,          // the road is drawn dot by dot, the level flashes and unlocks; then a swallowing tap
    LockedAfterWin,  // a first win into a locked level: grey road, locked, the flag stays set
};
Dressing dressingOf(const MapProgress& progress, bool firstPass);

// The condition notice's text for a locked level.
std::string conditionText(int level);

// --- Roads ----------------------------------------------------------------------------------------------

struct Road {
    std::vector<engine::Vec2> dots;  // dot k at a + k/n of the way, the last on b
    double angle = 0;                // degrees counter-clockwise from the x axis, along the road
};
// floor(length / 11) dots from a to b.
Road roadBetween(engine::Vec2 a, engine::Vec2 b);

// The road drawn into a newly opened level: one dot every fourth frame, and the level's flash once, as
// the last but one dot appears.
class RoadAnimation {
public:
    static constexpr int kFramesPerDot = 4;
    explicit RoadAnimation(int dots) : dots_(dots) {}
    struct Step {
        int dot = 0;  // 1-based dot added in this frame, 0 for none
        bool flash = false;
    };
    Step advance();
    bool finished() const { return next_ > dots_; }

private:
    int dots_;
    int frame_ = 0;
    int next_ = 1;
};

// --- Scrolling ------------------------------------------------------------------------------------------

// Background, decorations and nodes move by 1/4, 1/2 and 1 of the finger's way.
inline constexpr std::array<double, 3> kLayerRatios = {0.25, 0.5, 1.0};
// Each layer's offset lies in [lower, 0]; h is the map picture's height, screenHeight the window's.
std::array<double, 3> lowerBounds(double pictureHeight, double screenHeight);
// The offsets the map opens with: the current level at screen height 480 when it lies above it.
std::array<double, 3> startOffsets(const MapProgress& progress);

// A release lets the map glide on when the drag was short. The speed is the drag's pixels per frame,
// held to 60; a release in the frame of the press glides at 60 the way it moved.
class Fling {
public:
    static constexpr int kMaxFrames = 40;
    static constexpr double kMaxSpeed = 60;
    static constexpr double kSlowdown = 0.2;
    // A fling for a drag of `distance` pixels over `frames` frames; none when too slow a drag or no movement.
    static std::optional<Fling> onRelease(double distance, int frames);
    explicit Fling(double speed) : speed_(speed), start_(speed) {}
    // The node layer's move in this frame (the other layers take their ratio of it); 0 once it has stopped.
    double step();
    double speed() const { return speed_; }

private:
    double speed_;
    double start_;
};

}  // namespace MapRules
