#pragma once
// Design screen of the game: 640 wide, the height follows the device (fixed width).
namespace DESIGN_RESOLUTION {
inline constexpr double width = 640;
inline constexpr double height = 960;
}  // namespace DESIGN_RESOLUTION
