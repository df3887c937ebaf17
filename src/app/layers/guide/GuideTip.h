#pragma once
// The explanation a spotlight can carry: a bubble beside the hole, on the side `dir`, `offset` pixels away
// from the hole's edge.
#include <string>

enum class GuideTipDir { Left, Right, Top, Bottom };

struct GuideTip {
    GuideTipDir dir = GuideTipDir::Right;
    double offset = 0;
    std::string text;
};
