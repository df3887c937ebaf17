#pragma once
// Text shaping shared by the TTF and the bitmap-font labels: UTF-8 to code points and back, and breaking a
// text into lines that fit a width. Lines break at "\n"; with a width, also at spaces and between CJK
// characters (Chinese needs no spaces), never before closing punctuation such as "，" or "。". A word wider
// than the whole width is cut where it overflows, so no text is ever lost.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::text {

// Malformed bytes decode to U+FFFD, one per byte, so a broken string still shows where it is broken.
std::u32string decodeUtf8(std::string_view utf8);
std::string encodeUtf8(std::u32string_view text);

bool isCjk(char32_t c);
bool isSpace(char32_t c);

// The width of a run of text, in design pixels.
using MeasureFn = std::function<double(std::u32string_view)>;

// The lines of `text`; maxWidth <= 0 breaks only at "\n". Spaces at a wrapped line's end are dropped.
std::vector<std::u32string> breakLines(std::u32string_view text, double maxWidth, const MeasureFn& measure);

}  // namespace engine::text
