#pragma once
// Maps keyed by name that are asked with a view of a name (a path, a frame name) without copying it into a
// string first: std::unordered_map<std::string, T, NameHash, std::equal_to<>>.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

template <class T>
using NameMap = std::unordered_map<std::string, T, NameHash, std::equal_to<>>;

}  // namespace engine
