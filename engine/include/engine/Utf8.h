#pragma once
// Checking that text read from a file is UTF-8 before it reaches a label or a lookup by name.
#include <cstddef>
#include <optional>
#include <string_view>

namespace engine {

// The offset of the first byte that breaks UTF-8 (a stray continuation, a sequence cut short, an overlong
// form, a surrogate or a code point past U+10FFFF); nothing when the whole text is UTF-8.
std::optional<std::size_t> findInvalidUtf8(std::string_view text);

}  // namespace engine
