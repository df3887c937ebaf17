#include "app/layers/battle/MainBg.h"

#include <cmath>
#include <string>

#include "app/tables/dataLevel.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/SpriteFrameCache.h"

namespace {

constexpr double kBackSpeed = 2, kMiddleSpeed = 4, kFrontSpeed = 8;
constexpr double kSlowSetDivisor = 4;  // art set 6 drifts at a quarter of the speed
constexpr double kDecorSpacing = 2280;
constexpr double kLongDecorSpacing = 9120;  // art set 1's front band
constexpr double kDesignWidth = 640;

std::string sheetOf(int set) { return "res/scenes/fg" + std::to_string(set) + ".plist"; }
std::string frameName(const char* stem, int n) { return stem + std::to_string(n) + ".png"; }

// Pieces stacked one tile apart, as many as a screen of that height needs to stay covered while one of
// them is on its way back to the top: two below the tile's height.
int tilesFor(double screenHeight) { return static_cast<int>(std::floor(screenHeight / kBgTileHeight)) + 2; }

BgBand tiledBand(int z, double speed, const std::string& picture, bool isFrame, double centreX, double screenHeight) {
    BgBand band{z, speed, kBgTileHeight, 0, false, {}};
    const int tiles = tilesFor(screenHeight);
    band.resetTo = (tiles - 1) * kBgTileHeight - 2 * speed;
    for (int i = 0; i < tiles; ++i) band.pieces.push_back({picture, isFrame, {0.5, 0}, {centreX, i * kBgTileHeight}});
    return band;
}

// Decorations at random x, spaced far apart, coming back at a new x.
BgBand decorBand(int z, double speed, const char* stem, int count, double spacing, double resetTo, engine::Random& random) {
    BgBand band{z, speed, spacing, resetTo - 2 * speed, true, {}};
    for (int i = 1; i <= count; ++i)
        band.pieces.push_back({frameName(stem, i), true, {0.5, 0}, {kDesignWidth * random.rand01(), (i - 1) * spacing}});
    return band;
}

}  // namespace

std::vector<BgBand> backgroundBands(int sceneID, double screenHeight, engine::Random& random) {
    const double slow = sceneID == 6 ? kSlowSetDivisor : 1;
    const double back = kBackSpeed / slow, middle = kMiddleSpeed / slow, front = kFrontSpeed / slow;
    const double centreX = kDesignWidth / 2;
    std::vector<BgBand> bands;
    bands.push_back(tiledBand(-3, back, "res/scenes/bg" + std::to_string(sceneID) + ".jpg", false, centreX, screenHeight));
    switch (sceneID) {
        case 1: {
            // One middle picture that scrolls away with the back band and never returns.
            bands.push_back({-2, back, std::nullopt, 0, false, {{"mg_1.png", true, {0, 0}, {0, 0}}}});
            BgBand decor{-1, front, kLongDecorSpacing, 3 * kLongDecorSpacing - 2 * front, true, {}};
            for (int i = 1; i <= 4; ++i) {
                const int k = static_cast<int>(random.randInt(1, 4));
                decor.pieces.push_back(
                    {frameName("fg_", k), true, {0.5, 0}, {kDesignWidth * random.rand01(), (i - 1) * kLongDecorSpacing}});
            }
            bands.push_back(std::move(decor));
            break;
        }
        case 3:
            bands.push_back(decorBand(-2, middle, "mg_", 2, kDecorSpacing, kDecorSpacing, random));
            bands.push_back(decorBand(-1, front, "fg_", 2, kDecorSpacing, 2 * kDecorSpacing, random));
            break;
        case 4:
        case 5: bands.push_back(decorBand(-2, middle, "mg_", 2, kDecorSpacing, kDecorSpacing, random)); break;
        default:
            bands.push_back(tiledBand(-2, middle, "mg_1.png", true, centreX, screenHeight));
            bands.push_back(tiledBand(-1, front, "fg_1.png", true, centreX, screenHeight));
            break;
    }
    return bands;
}

double scrollPiece(double y, const BgBand& band, bool& wrapped) {
    wrapped = band.wrapBelow && y < -*band.wrapBelow;
    return wrapped ? band.resetTo : y - band.speed;
}

MainBg::MainBg(int levelId) {
    const auto level = dataLevel::getLevel(levelId);
    int set = level ? level->sceneID : 1;
    if (set < 1 || set > kBgArtSets) {
        engine::logError("battle background: level " + std::to_string(levelId) + " has art set " + std::to_string(set) +
                         ", which does not exist; art set 1 is shown");
        set = 1;
    }
    // Only the frames of this level's art set stay: every set names its frames alike.
    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::instance();
    for (int s = 1; s <= kBgArtSets; ++s) frames.removeSpriteFramesFromFile(sheetOf(s));
    frames.loadSheet(sheetOf(set));

    bands_ = backgroundBands(set, engine::Director::instance().getVisibleSize().height, engine::globalRandom());
    for (const BgBand& band : bands_) {
        auto& row = sprites_.emplace_back();
        for (const BgPiece& piece : band.pieces) {
            // A missing picture is logged where it is looked for and leaves an empty sprite in its place.
            auto sprite = piece.isFrame ? engine::Sprite::createWithSpriteFrameName(piece.picture)
                                        : engine::Sprite::create(piece.picture);
            sprite->setScale(piece.isFrame ? 2 : 1);
            sprite->setAnchorPoint(piece.anchor);
            sprite->setPosition(piece.position);
            addChild(sprite, band.z);
            row.push_back(std::move(sprite));
        }
    }
    scheduleUpdate([this](double) { scroll(); });
}

std::shared_ptr<MainBg> MainBg::create(int levelId) { return engine::make<MainBg>(levelId); }

void MainBg::scroll() {
    for (size_t b = 0; b < bands_.size(); ++b) {
        for (const engine::SpritePtr& sprite : sprites_[b]) {
            bool wrapped = false;
            const double y = scrollPiece(sprite->getPositionY(), bands_[b], wrapped);
            if (wrapped && bands_[b].newX)
                sprite->setPosition(kDesignWidth * engine::globalRandom().rand01(), y);
            else
                sprite->setPositionY(y);
        }
    }
}
