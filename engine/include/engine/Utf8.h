#pragma once
// Checking that text read from a file is UTF-8 before it reaches a label or a lookup by name. Header-only,
// so the table tools, which do not link the engine, share it.
#include <cstddef>
#include <optional>
#include <string_view>

namespace engine {

// The offset of the first byte that breaks UTF-8 (a stray continuation, a sequence cut short, an overlong
// form, a surrogate or a code point past U+10FFFF); nothing when the whole text is UTF-8.
inline std::optional<std::size_t> findInvalidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        // The sequence's length and the range its second byte must fall in (which rules out overlong
        // forms, surrogates and code points past U+10FFFF).
        std::size_t length = 4;
        unsigned char low = 0x80, high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead == 0xF0) {
            low = 0x90;
        } else if (lead == 0xF4) {
            high = 0x8F;
        } else if (lead < 0xF1 || lead > 0xF3) {
            return i;
        }
        if (i + length > text.size()) return i;
        for (std::size_t k = 1; k < length; ++k) {
            const auto c = static_cast<unsigned char>(text[i + k]);
            if (c < (k == 1 ? low : 0x80) || c > (k == 1 ? high : 0xBF)) return i;
        }
        i += length;
    }
    return std::nullopt;
}

}  // namespace engine
