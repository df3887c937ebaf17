#pragma once
// The hub scene. Shell: the background, the top bar, the preload and the content screens come with the hub
// itself; until then it holds an empty content slot, so that content swaps work.
#include <memory>
#include <variant>

#include "app/scenes/BattleResult.h"
#include "engine/Scene.h"

// Nothing (the main menu), the number 10 (back from the pause dialog) or the outcome of a battle.
using IndexSceneArg = std::variant<std::monostate, int, BattleResult>;

class IndexScene : public engine::Scene {
public:
    static constexpr int kContentTag = 2;
    static constexpr int kContentZ = -1;

    explicit IndexScene(IndexSceneArg arg);
    static std::shared_ptr<IndexScene> create(IndexSceneArg arg = {});

    const IndexSceneArg& arg() const { return arg_; }

private:
    IndexSceneArg arg_;
};
