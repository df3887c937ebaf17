#pragma once
// Sparkles that pop up at a random place on a picture, grow turning half a turn, shrink turning another
// half and are gone: 0.6 s each. A sparkle is made at the first pop that finds none free and is shown
// again at later pops, so a hub left sparkling all day makes nothing new after its first sparkles.
#include <memory>
#include <string>
#include <vector>

#include "engine/Action.h"
#include "engine/Sprite.h"

class Sparkles {
public:
    // `margin` keeps a sparkle's centre that far inside the holder's width, on both axes; `maxScale` is its
    // size at the top of its growth. Nothing is made yet: the picture's sheet may come with a later screen.
    Sparkles(engine::Node* holder, std::string frame, double maxScale, double margin);

    // Starts a sparkle that is not showing (one more is made when every one is).
    void pop();

    // The sparkle pictures made so far, shown or not.
    size_t size() const { return sparkles_.size(); }

private:
    struct Sparkle {
        engine::SpritePtr sprite;
        engine::ActionPtr life;  // grow, shrink, hide: run again at each pop
    };
    Sparkle* idle();
    Sparkle* add();

    engine::Node* holder_;
    std::string frame_;
    double maxScale_, margin_;
    std::vector<Sparkle> sparkles_;
};
