#pragma once
// Seconds in the designers' tables become frames at 60 a second; the product is taken in double
// precision and then rounded, so 0.3 s is 18 frames and 0.51 s is 30 down or 31 up.
#include <cmath>

namespace convert {

inline double framesDown(double seconds) { return std::floor(seconds * 60); }
inline double framesUp(double seconds) { return std::ceil(seconds * 60); }

}  // namespace convert
