/*
 * Converts between UTF-8 and code points and breaks text into lines. breakLines() splits at
 * newlines and, when there is a width, hands each paragraph to wrapParagraph(), which asks the
 * caller's measure function how wide a run is and canBreakBefore() where it may end. The functions
 * share no state, and the line breaker knows nothing of fonts.
 */
#include "render/LabelText.h"

#include <algorithm>

namespace engine::text {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Punctuation that must stay on the line of the character before it.
constexpr std::u32string_view kNoBreakBefore = U"，。、；：？！）」』》〉】〕…—,.;:?!)]}%";

// The punctuation test comes before the others, so a comma after a space or a CJK character still
// gives no break.
bool canBreakBefore(std::u32string_view text, size_t i) {
    if (i == 0 || i >= text.size()) return false;
    const char32_t before = text[i - 1], here = text[i];
    if (kNoBreakBefore.find(here) != std::u32string_view::npos) return false;
    return isSpace(before) || isCjk(before) || isCjk(here);
}

std::u32string_view trimEnd(std::u32string_view s) {
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}

// Greedy: a line grows one character at a time until it overflows, then is cut at the last break
// seen. With width 1 per character and maxWidth 3, "ab cd" overflows at "ab c", is cut at index 3,
// and gives "ab" and "cd".
void wrapParagraph(std::u32string_view p, double maxWidth, const MeasureFn& measure,
                   std::vector<std::u32string>& out) {
    size_t start = 0;
    while (start < p.size()) {
        size_t lastBreak = 0, end = start + 1;
        for (; end <= p.size(); ++end) {
            // Trailing spaces do not count towards the width. The second test lets a line keep its
            // first character even if that alone is too wide; without it the loop would make no
            // progress.
            if (measure(trimEnd(p.substr(start, end - start))) > maxWidth && end - 1 > start) break;
            if (canBreakBefore(p, end)) lastBreak = end;
        }
        size_t cut = p.size();
        if (end <= p.size()) cut = lastBreak > start ? lastBreak : end - 1;
        out.emplace_back(trimEnd(p.substr(start, cut - start)));
        start = cut;
        while (start < p.size() && isSpace(p[start])) ++start;
    }
    if (p.empty()) out.emplace_back();
}

}  // namespace

std::u32string decodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        const int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
        if (extra == 0) {
            out.push_back(b);
            ++i;
            continue;
        }
        // The last continuation byte sits at i + extra, so that index must lie inside the string.
        if (extra < 0 || i + extra >= s.size()) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload bits: E4 BD A0 starts as 4, becomes 0x13D, then
        // 0x4F60.
        char32_t c = b & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const auto cont = static_cast<unsigned char>(s[i + k]);
            if ((cont & 0xC0) != 0x80) ok = false;
            c = (c << 6) | (cont & 0x3F);
        }
        // Overlong forms and surrogates are malformed too.
        static constexpr char32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
        // Skipping one byte, not the whole sequence, lets decoding pick up again at a valid
        // character right after a broken lead byte.
        if (!ok || c < kMinimum[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        out.push_back(c);
        i += extra + 1;
    }
    return out;
}

std::string encodeUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

bool isCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

bool isSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

std::vector<std::u32string> breakLines(std::u32string_view text, double maxWidth, const MeasureFn& measure) {
    std::vector<std::u32string> lines;
    size_t start = 0;
    while (true) {
        // A newline at the end leaves an empty last paragraph, so "a\n" gives two lines and an
        // empty text gives one.
        const size_t nl = text.find(U'\n', start);
        const std::u32string_view paragraph = text.substr(start, nl == std::u32string_view::npos ? nl : nl - start);
        if (maxWidth > 0)
            wrapParagraph(paragraph, maxWidth, measure, lines);
        else
            lines.emplace_back(paragraph);
        if (nl == std::u32string_view::npos) break;
        start = nl + 1;
    }
    return lines;
}

}  // namespace engine::text
