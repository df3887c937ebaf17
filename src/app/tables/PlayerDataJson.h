#pragma once
// The profile file's JSON: written in one fixed shape (keys in record order, levels as an array with null for
// a level never started, depot maps as objects keyed by uuid), read leniently, since the file may come from
// an older build, a torn disk or a curious player.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/tables/PlayerData.h"

std::string encodePlayerData(const PlayerData& data);

// Nothing when the text is not a JSON object (nested too deep, a number out of range, bytes that are not
// UTF-8 ...; the reason in `problems`). Otherwise the profile, with every field that is missing, of the wrong
// kind or out of place left at its default and named in `problems`, as is a key given twice. An equipped slot that the text lacks stays empty (nullptr) for the caller to fill.
std::optional<PlayerData> decodePlayerData(std::string_view text, std::vector<std::string>& problems);
