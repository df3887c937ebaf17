/*
 * Works out what a level's battle needs, loads it behind an animated screen and then enters the
 * battle. Movement-complete events drive the sequence: the end of the first movement starts the
 * second and runs the preload, a timer starts the third, and its end changes the scene. Two flags
 * keep the preload and the scene change to one run each. The lists are built apart from the
 * loading, so they can be examined without filling the caches.
 */
#include "app/layers/battle/LoadingLayer.h"

#include <algorithm>

#include "app/MyApp.h"
#include "app/tables/dataLevel.h"
#include "app/tables/levelKinds.h"
#include "app/layers/battle/WaveSpawner.h"
#include "app/sprites/Enemy.h"
#include "app/sprites/EnemyLaser.h"
#include "config.h"
#include "engine/Animation.h"
#include "engine/AnimationCache.h"
#include "engine/Armature.h"
#include "engine/Audio.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

namespace {

constexpr const char* kLoadingFile = "res/animation/loading";
constexpr const char* kLoadingArmature = "loading";
// Bars 0 to 3 have two parts each, so eight pictures are listed, from hpBar0_0.png to
// hpBar3_1.png.
constexpr int kEnemyHpBars = 4;
constexpr const char* kTipSheet = "res/cui/newui/qitatishi.plist";

struct CachedAnimation {
    const char* name;
    const char* stem;
    int frames;
    double delay;
};
constexpr CachedAnimation kCachedAnimations[] = {
    {"burn", "burn", 6, 0.1},
    {"hit", "hit", 5, 0.025},
    {"bb2", "bb2_", 21, 0.1},
};

void cacheAnimation(const CachedAnimation& a) {
    std::vector<std::string> names;
    // Frame numbers start at 1 and have no padding: "bb2" runs from bb2_1.png to bb2_21.png.
    for (int n = 1; n <= a.frames; ++n) names.push_back(a.stem + std::to_string(n) + ".png");
    engine::AnimationCache::instance().addAnimation(engine::Animation::createWithFrameNames(names, a.delay), a.name);
}

}  // namespace

// A level without a table row still gets the common sheets, pictures and music, but no skeletons
// or enemy kinds.
BattlePreload BattlePreload::forLevel(int levelId) {
    BattlePreload out;
    const auto level = dataLevel::getLevel(levelId);
    if (levelKinds::isBossLevel(levelId) || levelKinds::isEliteLevel(levelId) || levelId == 1) {
        out.sheets.push_back(GAME_IMAGE::WARNING_FILE);
        if (level)
            for (const auto& wave : level->waves)
                for (const auto& entry : wave.entries)
                    if (entry.enemyID > kBossIdFloor) {
                        // The division drops the remainder, so ids with the same quotient share
                        // one boss file; the search below lists that file once.
                        const std::string file = "res/boss/b" + std::to_string(entry.enemyID / kBossIdFloor);
                        if (std::find(out.skeletons.begin(), out.skeletons.end(), file) == out.skeletons.end())
                            out.skeletons.push_back(file);
                    }
    }
    // A boss comes back as the next record for its second stage.
    if (level)
        for (const auto& wave : level->waves)
            for (const auto& entry : wave.entries)
                for (const int kind : {entry.enemyID, isBossId(entry.enemyID) ? entry.enemyID + 1 : entry.enemyID})
                    if (std::find(out.enemies.begin(), out.enemies.end(), kind) == out.enemies.end())
                        out.enemies.push_back(kind);
    // Art set 1 stands in when the level has no row.
    const int set = level ? level->sceneID : 1;
    out.pictures.push_back("res/scenes/bg" + std::to_string(set) + ".jpg");
    out.sheets.push_back("res/scenes/fg" + std::to_string(set) + ".plist");
    out.music.push_back(GAME_SOUND::GAME_BG_0);
    // The enemies' hit-point bars too, so no enemy kind decodes its bar when it first spawns.
    for (int bar = 0; bar < kEnemyHpBars; ++bar)
        for (const int part : {0, 1})
            out.pictures.push_back("res/enemy/hpBar/hpBar" + std::to_string(bar) + "_" + std::to_string(part) + ".png");
    for (const char* sheet : {GAME_IMAGE::PLAYER_BULLET_FILE, GAME_IMAGE::ANIMATION_BURN_FILE,
                              GAME_IMAGE::ANIMATION_HIT_FILE, GAME_IMAGE::ENEMY_BULLET_FILE, GAME_IMAGE::ENEMY_PLANE_FILE,
                              GAME_IMAGE::REWARD_FILE, GAME_IMAGE::JET_FILE, GAME_IMAGE::BB_ANIM_FILE})
        out.sheets.push_back(sheet);
    // What the battle would otherwise read from disk on its way: the enemy beams, the banners of its end,
    // the guides with the ring of their tip bubbles, and the resume count. Loaded here, they cost no frame
    // of the fight.
    for (const char* sheet : {EnemyLaser::kSheet, GAME_IMAGE::GAME_OVER_FILE, GAME_IMAGE::GUIDE_FILE, kTipSheet,
                              GAME_IMAGE::NUM_ANIM_FILE})
        out.sheets.push_back(sheet);
    return out;
}

// The purge has to come first, since sheets just loaded may have no holder yet and would count as
// unused. Frames are dropped before textures, so a texture held only by those frames can go as
// well. The cached animations follow the sheets because they are built from frame names.
void BattlePreload::load() const {
    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::instance();
    frames.dropUnusedFrames();
    engine::TextureCache::instance().removeUnusedTextures();
    for (const std::string& sheet : sheets) frames.loadSheet(sheet);
    for (const std::string& skeleton : skeletons) engine::SkeletonCache::instance().addFile(skeleton);
    for (const std::string& picture : pictures) engine::TextureCache::instance().addImage(picture);
    for (const std::string& track : music) engine::AudioEngine::instance().preloadMusic(track);
    for (const CachedAnimation& animation : kCachedAnimations) cacheAnimation(animation);
    for (const int enemy : enemies) Enemy::prepareKind(enemy);
}

LoadingLayer::LoadingLayer(int levelId, int enemyPower) : levelId_(levelId), enemyPower_(enemyPower) {
    engine::SkeletonCache& cache = engine::SkeletonCache::instance();
    cache.removeFile(kLoadingFile);
    cache.addFile(kLoadingFile);
    auto loading = engine::Armature::create(kLoadingArmature);
    loading->setPosition(320, 480);
    addChild(loading);
    // The raw pointer stays valid after the local one goes, because the layer's child list keeps
    // the armature alive.
    loading_ = loading.get();
    loading->getAnimation().setMovementEventCallback(
        [this](engine::Armature&, engine::MovementEventType type, const std::string& movement) {
            if (type == engine::MovementEventType::Complete) onMovement(movement);
        });
    // Started after the callback is set, so the end of the first movement is not missed.
    loading->getAnimation().playWithIndex(0);
}

std::shared_ptr<LoadingLayer> LoadingLayer::create(int levelId, int enemyPower) {
    return engine::make<LoadingLayer>(levelId, enemyPower);
}

void LoadingLayer::onMovement(const std::string& movement) {
    engine::Armature* loading = loading_;
    // preloaded_ makes a repeated end of the first movement harmless; without it the whole load
    // would run again.
    if (movement == "loading1" && !preloaded_) {
        loading->getAnimation().playWithIndex(1);
        // Runs to its end before the next line, so the hold timer is set up only once everything
        // is loaded.
        BattlePreload::forLevel(levelId_).load();
        preloaded_ = true;
        // The timer belongs to this layer, which also owns the armature, so the captured pointer
        // needs no ownership of its own.
        scheduleOnce("loading-hold", kHoldSeconds, [loading] { loading->getAnimation().playWithIndex(2); });
    } else if (movement == "loading3" && preloaded_ && !entered_) {
        // Once, however often the last movement reports its end.
        entered_ = true;
        MyApp::enterMainScene(levelId_, enemyPower_);
    }
}
