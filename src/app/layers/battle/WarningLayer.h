#pragma once
// The boss warning: for 4 s, rows of arrows and signs sweep across the screen (the upper rows to the left,
// the lower rows to the right) while the centre's two pictures blink in turns; then it removes itself.
// Its frames come from the warning sheet the loading screen loads for levels with a boss.
#include <memory>

#include "engine/Scene.h"

class WarningLayer : public engine::Layer {
public:
    static constexpr double kSeconds = 4;
    static constexpr int kArrows = 80;
    static constexpr int kSigns = 4;

    WarningLayer();
    static std::shared_ptr<WarningLayer> create();
};
