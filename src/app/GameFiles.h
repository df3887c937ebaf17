#pragma once
// Where the game finds its files: `root` is the directory that holds res/, and a relative name is looked
// for under src/ and res/ before the root itself. The game, its tests, benchmarks and tools all set their
// files up through here, so they find the same file for the same name.
#include <string>

void useGameResources(std::string root);
