/*
 * Checks that the pictures named in the enemy and player tables exist under res, without opening a
 * window or loading a texture. A Sheet reads a plist as plain text and answers whether it has a
 * given frame key; beams and hit point bars kept as single files are looked up on disk instead.
 * Both tests walk the loaded tables row by row and go on after a missing name, so one run lists
 * all the gaps with their owners.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "app/tables/dataEnemy.h"
#include "app/tables/dataPlayer.h"

namespace {

// The source directory comes in as a macro from the build, so the tests find res from whatever
// directory they are started in.
const std::filesystem::path kRes = std::filesystem::path(STARWING_SOURCE_DIR) / "res";

// The frame names of a sprite sheet: the keys of its frames dictionary.
class Sheet {
public:
    // A file that can't be opened leaves the text empty, and every has() on that sheet is then
    // false: a wrong path shows up as missing frames.
    explicit Sheet(const std::string& path) : path_(path) {
        std::ifstream in(kRes / path);
        std::ostringstream s;
        s << in.rdbuf();
        text_ = s.str();
    }
    // Matching the whole key element keeps a name from being found inside a longer one: a_1.png
    // does not match aa_1.png.
    bool has(const std::string& frame) const { return text_.find("<key>" + frame + "</key>") != std::string::npos; }
    const std::string& path() const { return path_; }

private:
    std::string path_, text_;
};

// A bullet's frames: its texture, or texture_1 .. texture_quantity when it is animated.
void expectBulletFrames(const Sheet& sheet, const tables::BulletType& b, const std::string& owner) {
    // No quantity means a still picture under the plain name. With a quantity of 3 the frames are
    // _1, _2 and _3, and the plain name is not asked for.
    if (!b.quantity) {
        EXPECT_TRUE(sheet.has(b.texture + ".png")) << owner << ": " << b.texture << " in " << sheet.path();
        return;
    }
    for (int i = 1; i <= *b.quantity; ++i)
        EXPECT_TRUE(sheet.has(b.texture + "_" + std::to_string(i) + ".png")) << owner << ": " << b.texture << " in " << sheet.path();
}

}  // namespace

// The tables name art only by what the stand-in resources provide (res/README-art.md).
TEST(ArtNames, EnemiesNameFramesTheSheetsHold) {
    Sheet planes("enemy/plane.plist"), bullets("enemy/bullet.plist"), beams("enemy/laser/e_laser.plist");
    for (const auto& [id, e] : dataEnemy::detail::loaded().enemy) {
        std::string owner = "enemy " + std::to_string(id);
        EXPECT_TRUE(planes.has(e.texture.texture + ".png")) << owner << ": body " << e.texture.texture;
        for (const auto& jet : e.texture.jets)
            for (const char* frame : {"0", "1", "2"})
                EXPECT_TRUE(planes.has(jet.texture.substr(0, 6) + frame + ".png")) << owner << ": jet " << jet.texture;
        for (const auto& g : e.weapon.guns) expectBulletFrames(bullets, g.bulletType, owner);
        for (const auto& b : e.laser) {
            for (int i = 1; i <= b.quantity; ++i)
                EXPECT_TRUE(beams.has(b.texture + "_" + std::to_string(i) + ".png")) << owner << ": beam " << b.texture;
            // Every beam also needs six warning frames, whatever its own quantity is.
            for (int i = 1; i <= 6; ++i)
                EXPECT_TRUE(beams.has(b.texture + "_yb_" + std::to_string(i) + ".png")) << owner << ": warning " << b.texture;
        }
        for (const char* part : {"_0.png", "_1.png"})
            EXPECT_TRUE(std::filesystem::exists(kRes / "enemy/hpBar" / ("hpBar" + std::to_string(e.hpBar) + part))) << owner;
    }
}

TEST(ArtNames, ThePlayersGunsNameFramesAndBeamsThatExist) {
    Sheet bullets("player/bullet.plist");
    const auto& t = dataPlayer::detail::loaded();
    for (const auto* rows : {&t.body, &t.wingman, &t.weapons})
        for (const auto& [row, firing] : *rows)
            for (int k = 1; k <= 5; ++k) {
                std::string owner = "row " + std::to_string(row) + ", set " + std::to_string(k);
                const tables::WeaponSet& set = firing.set(k);
                for (const auto& g : set.guns) expectBulletFrames(bullets, g.bulletType, owner);
                // A set without a laser is done once its guns are checked. Beam frames are single
                // jpg files, so they are not sought in the bullet sheet.
                if (!set.laser) continue;
                for (int i = 1; i <= set.laser->quantity; ++i)
                    EXPECT_TRUE(std::filesystem::exists(kRes / "player/laser" / (set.laser->texture + "_" + std::to_string(i) + ".jpg")))
                        << owner << ": beam " << set.laser->texture;
            }
}
