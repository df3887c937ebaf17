#pragma once
// The pictures bullets are drawn with, by a small id a bullet record carries: a bullet type's
// `texture` with or without `quantity` animation frames, and the hit burst. A look finds its
// sprite frames in the frame cache when it is first drawn (again after more sheets are loaded),
// so bullets can be made before their sheet is loaded and no name is built while drawing.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/SpriteFrame.h"

namespace BulletLooks {

// Seconds each frame of a bullet's own animation shows.
inline constexpr double kFrameSeconds = 0.1;

// The id of the look of `texture` with `quantity` animation frames (none: the single frame
// texture + ".png"). The same pair always gives the same id.
std::uint16_t intern(std::string_view texture, std::optional<int> quantity);

// The frames of a look, resolved from the sprite-frame cache; empty when none is there (logged
// once per look).
const std::vector<engine::SpriteFramePtr>& frames(std::uint16_t look);

// The hit burst: the cached animation "hit" when there is one, else the frames "hit1.png" to
// "hit5.png" at 0.025 s each.
const std::vector<engine::SpriteFramePtr>& burstFrames();
double burstFrameSeconds();
// Game frames the burst lasts (a frame is 1/60 s).
int burstLengthFrames();

// Drops the frames of looks whose pictures the caches no longer hold (caches reset, sheets
// reloaded), so that they are looked up again. The batch node calls it before it draws.
void refresh();

// Forgets the resolved frames (tests reset the caches between cases); ids stay valid.
void reset();

}  // namespace BulletLooks
