#pragma once
// Reading JSON files that come from disk (saves, settings, layouts, armatures) without trusting them: the
// nesting is limited, so a hostile file can neither overflow the stack nor make a later print quadratic;
// numbers that do not fit a double are refused rather than turned into infinities; a key given twice in
// one object is reported (the later value is kept, as every JSON reader does), and so is a number too small
// for a double, which would otherwise read as a silent 0.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

struct JsonReadResult {
    std::optional<nlohmann::json> value;  // nothing when the text is no JSON within the limits
    std::string error;                    // why not, with the line and column where the reader stopped
    std::vector<std::string> duplicates;  // "path.to.key" for every key given twice
    std::vector<std::string> underflows;  // "path.to.key" for every number that read as 0 but was not written so
};

// Our files nest a dozen levels at most; this leaves room for hand-made ones.
inline constexpr int kJsonMaxDepth = 64;

JsonReadResult readJson(std::string_view text, int maxDepth = kJsonMaxDepth);

}  // namespace engine
