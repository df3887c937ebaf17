// What the player sees of the plane once a battle has been played in the same run: the loading screen
// clears the frames nothing holds, so the main menu's and the hangar's planes, and the next battle's plane in
// rampage, must still find every picture of their skeletons. Checked on what is drawn, not on the nodes.
#include <set>

#include "PlaythroughFixture.h"
#include "app/layers/menus/IndexLayer.h"
#include "app/layers/hangar/PlaneLayer.h"
#include "app/sprites/RewardMotion.h"
#include "engine/testing/RecordingRenderer.h"

namespace {

using battle_ui_test::Playthrough;

std::set<const engine::Texture*> drawnTextures(const engine::test::RecordingRenderer& frame) {
    std::set<const engine::Texture*> out;
    for (const auto& draw : frame.draws)
        if (!draw.quads.empty()) out.insert(draw.texture);
    return out;
}

// Every bone of the skeleton that has a picture: how many of them were drawn in the last frame, and how many
// there are. A bone whose frame could not be found has a sprite with no texture and draws nothing.
struct Parts {
    size_t drawn = 0, total = 0;
};
Parts drawnParts(const engine::Armature& body, const engine::test::RecordingRenderer& frame) {
    const auto drawn = drawnTextures(frame);
    Parts parts;
    for (const engine::Bone* bone : body.getBones()) {
        const engine::Sprite* picture = bone->getDisplayNode();
        if (!picture || !bone->isDisplayVisible()) continue;
        ++parts.total;
        if (picture->getTexture() && drawn.count(picture->getTexture().get())) ++parts.drawn;
    }
    return parts;
}

Player* planeIn(engine::Node* root) {
    if (!root) return nullptr;
    if (auto* plane = dynamic_cast<Player*>(root)) return plane;
    for (const auto& child : root->getChildren())
        if (Player* plane = planeIn(child.get())) return plane;
    return nullptr;
}

class PicturesAfterBattle : public Playthrough {
protected:
    engine::test::RecordingRenderer& frame = harness.recordDrawing();

    void expectWingmenDrawn(Player& plane, const char* where) {
        SCOPED_TRACE(where);
        for (int side : {-1, 1}) {
            ASSERT_NE(plane.wingman(side), nullptr);
            const Parts parts = drawnParts(*plane.wingman(side), frame);
            EXPECT_GT(parts.total, 0u);
            EXPECT_EQ(parts.drawn, parts.total) << "a wingman's body parts are drawn (side " << side << ")";
        }
    }
    void expectNoMissingFrame() {
        for (const auto& [level, line] : log.lines())
            if (line.find("no sprite frame named") != std::string::npos) {
                ADD_FAILURE() << "logged: " << line;
                return;
            }
    }
    // Waits for the hub with its content built and the demo started, then draws one frame.
    template <class Screen>
    Player* demoPlaneOf() {
        EXPECT_TRUE(stepUntil([this] { return hub() && hub()->isBuilt() && !harness.director().isChangingScene(); }));
        stepSeconds(IndexLayer::kDemoDelaySeconds + 0.1);
        auto* screen = dynamic_cast<Screen*>(content());
        EXPECT_NE(screen, nullptr);
        Player* plane = screen && screen->demo() ? &screen->demo()->plane() : nullptr;
        EXPECT_NE(plane, nullptr) << "the demo plane flies";
        stepFrame();
        return plane;
    }
};

TEST_F(PicturesAfterBattle, MenuHangarAndTheNextBattlesRampageDrawTheWholePlane) {
    enterHub();
    ASSERT_TRUE(play(1, 1500).finished);
    ASSERT_GT(result().hp, 0);

    MyApp::enterIndexScene();
    Player* menuPlane = demoPlaneOf<IndexLayer>();
    ASSERT_NE(menuPlane, nullptr);
    expectWingmenDrawn(*menuPlane, "main menu after a battle");
    MyApp::enterPlaneScene();
    Player* hangarPlane = demoPlaneOf<PlaneLayer>();
    ASSERT_NE(hangarPlane, nullptr);
    expectWingmenDrawn(*hangarPlane, "hangar after a battle");

    MyApp::enterLoadingScene(1, 1500);
    ASSERT_TRUE(stepUntil([this] { return battleScene() && !harness.director().isChangingScene(); }));
    Player* plane = planeIn(battleScene());
    ASSERT_NE(plane, nullptr);
    stepFrame();
    expectWingmenDrawn(*plane, "second battle");

    plane->getReward(R_WEAPON_UP2);
    plane->getReward(R_WEAPON_UP2);
    stepFrame();
    ASSERT_TRUE(plane->transformedPlane()->isVisible()) << "rampage";
    const Parts body = drawnParts(*plane->transformedPlane(), frame);
    EXPECT_GT(body.total, 0u);
    EXPECT_EQ(body.drawn, body.total) << "rampage draws the plane's body";
    expectNoMissingFrame();
}

}  // namespace
