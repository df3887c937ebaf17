#pragma once
// Where the game finds its files: `root` is the directory that holds res/, and a relative name is looked
// for under src/ and res/ before the root itself. The game, its tests, benchmarks and tools all set their
// files up through here, so they find the same file for the same name.
#include <optional>
#include <string>
#include <vector>

void useGameResources(std::string root);

// The first of the candidate roots ("" is the current directory) whose res/ folder the game can read: its
// splash picture, the first thing shown, reads whole. Nothing when none can.
std::optional<std::string> findGameResources(const std::vector<std::string>& candidates);
