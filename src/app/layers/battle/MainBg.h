#pragma once
// The battle's background: up to three bands that scroll down without end at their own speeds (back,
// middle, front), so the plane seems to fly up the screen. Which bands an art set has and how they come
// back round is in backgroundBands(); the layer moves them once a frame, through pauses too.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

struct BgPiece {
    std::string picture;  // a file for the back band, else a frame of the art set's sheet
    bool isFrame = false;
    engine::Vec2 anchor{0.5, 0};
    engine::Vec2 position;
};

struct BgBand {
    int z = 0;
    double speed = 0;  // px per frame, downwards
    // A piece below -wrapBelow goes back up to resetTo; without a wrap it falls for ever.
    std::optional<double> wrapBelow;
    double resetTo = 0;
    bool newX = false;  // comes back at a random x
    std::vector<BgPiece> pieces;
};

inline constexpr double kBgTileHeight = 1140;
inline constexpr int kBgArtSets = 7;

// The bands of art set 1..7 on a screen of that height. A band tiled at the back picture's height has as
// many tiles as the screen needs to stay covered (two below 1140 px). Random places are drawn here.
std::vector<BgBand> backgroundBands(int sceneID, double screenHeight, engine::Random& random);

// One frame of one piece of the band: its new y, and whether it came back round.
double scrollPiece(double y, const BgBand& band, bool& wrapped);

class MainBg : public engine::Layer {
public:
    explicit MainBg(int levelId);
    static std::shared_ptr<MainBg> create(int levelId);

    const std::vector<BgBand>& bands() const { return bands_; }
    // The sprites of band b, in the band's order.
    const std::vector<engine::SpritePtr>& sprites(size_t band) const { return sprites_[band]; }

private:
    void scroll();

    std::vector<BgBand> bands_;
    std::vector<std::vector<engine::SpritePtr>> sprites_;
};
