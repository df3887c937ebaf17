// The skeletal animations the game plays by index and by bone name: the movements are in the order the
// screens play them, and every bone the boss table names is in its boss's skeleton, with a broken display
// where a part switches it and a part picture tall enough for the part's hit box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tables/dataBoss.h"
#include "engine/Armature.h"
#include "engine/FileUtils.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

namespace {

// Loads skeleton files through the engine's shared caches and compares what they contain with what
// the game expects of them. Each test starts with a new file lookup over src/ and res/, calls
// load() to register a skeleton file and build an armature from it, and then inspects that
// armature. One test compares movement names by index, the other walks the boss table and looks up
// its bones. The caches are process-wide, so they are emptied after each test.
class ArmaturesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::FileUtils::resetInstance();
        engine::FileUtils::instance().addSearchPath("src/");
        engine::FileUtils::instance().addSearchPath("res/");
    }
    void TearDown() override {
        engine::SkeletonCache::resetInstance();
        engine::SpriteFrameCache::resetInstance();
        engine::TextureCache::resetInstance();
        engine::FileUtils::resetInstance();
    }

    // Uses EXPECT because gtest's ASSERT macros cannot be used in a function that returns a value.
    // A failed check therefore does not stop the load: the result of create() is returned either
    // way.
    engine::ArmaturePtr load(const std::string& file, const std::string& name) {
        EXPECT_TRUE(engine::SkeletonCache::instance().addFile(file)) << "cannot read " << file;
        EXPECT_TRUE(engine::SkeletonCache::instance().hasArmature(name)) << file << " has no armature " << name;
        return engine::Armature::create(name);
    }
};

TEST_F(ArmaturesTest, MovementsComeInTheOrderTheGamePlaysThem) {
    struct Case {
        std::string file, armature;
        // An empty name still counts towards the length: for b1, the list {"b1", "b2", "", ""}
        // fixes the first two names and demands at least four movements.
        std::vector<std::string> movements;  // by index; empty names are not checked
    };
    const std::vector<Case> cases = {
        {"res/animation/loading", "loading", {"loading1", "loading2", "loading3"}},
        {"res/guide/NewAnimation2", "NewAnimation2", {""}},
        {"res/player/f1", "f1", {"", "", ""}}, {"res/player/f2", "f2", {"", "", ""}},
        {"res/player/f3", "f3", {"", "", ""}}, {"res/player/l1", "l1", {"", "", ""}},
        {"res/player/l2", "l2", {"", "", ""}}, {"res/player/l3", "l3", {"", "", ""}},
        {"res/boss/b1", "b1", {"b1", "b2", "", ""}}, {"res/boss/b2", "b2", {"b1", "b2", "", ""}},
        {"res/boss/b3", "b3", {"b1", "b2", "", ""}}, {"res/boss/b4", "b4", {"b1", "b2", "", ""}},
        {"res/boss/b5", "b5", {"b1", "b2", "", ""}},
    };
    for (const Case& c : cases) {
        const engine::ArmaturePtr armature = load(c.file, c.armature);
        ASSERT_TRUE(armature);
        const std::vector<std::string> names = armature->getAnimation().getMovementNames();
        // More movements than listed are accepted, fewer are not; the ASSERT also keeps names[i]
        // below within range.
        ASSERT_GE(names.size(), c.movements.size()) << c.file;
        for (size_t i = 0; i < c.movements.size(); ++i) {
            if (!c.movements[i].empty()) {
                EXPECT_EQ(names[i], c.movements[i]) << c.file << " movement " << i;
            }
        }
        EXPECT_GT(armature->getContentSize().width, 0) << c.file << " draws nothing";
    }
}

TEST_F(ArmaturesTest, EveryBoneTheBossTableNamesIsInItsSkeleton) {
    for (int n = 1; n <= 5; ++n) {
        const std::string name = "b" + std::to_string(n);
        const engine::ArmaturePtr armature = load("res/boss/" + name, name);
        const auto forms = dataBoss::getWData(n);
        ASSERT_TRUE(forms) << "boss " << n;
        // The table holds two forms per boss, numbered from 1, and both use the one skeleton
        // loaded above.
        for (int f = 1; f <= 2; ++f) {
            for (const dataBoss::BossPart& part : forms->form(f)) {
                const engine::Bone* bone = armature->getBone(part.name);
                ASSERT_TRUE(bone) << name << " lacks part bone " << part.name;
                ASSERT_TRUE(bone->getDisplayNode()) << name << "/" << part.name << " shows nothing";
                // The height is that of the picture the bone shows now, without any animation
                // having been played; exactly 40 is not enough.
                EXPECT_GT(bone->getDisplayNode()->getContentSize().height, 40) << name << "/" << part.name;
                // Hit bones need only exist, while the bones in the changes list below need
                // something to change to.
                for (const std::string& hit : part.hits) {
                    EXPECT_TRUE(armature->getBone(hit)) << name << " lacks bone " << hit << " of " << part.name;
                }
                for (const std::string& change : part.changes) {
                    const engine::Bone* changed = armature->getBone(change);
                    ASSERT_TRUE(changed) << name << " lacks bone " << change << " of " << part.name;
                    // Two displays are the least that allow a switch: the one shown first and the
                    // one that replaces it.
                    EXPECT_GE(changed->getDisplayCount(), 2u) << name << "/" << change << " has no broken display";
                }
            }
        }
    }
}

}  // namespace
