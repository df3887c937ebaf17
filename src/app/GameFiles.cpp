#include "app/GameFiles.h"

#include <utility>

#include "engine/FileUtils.h"

void useGameResources(std::string root) {
    auto& files = engine::FileUtils::instance();
    files.setResourceRoot(std::move(root));
    files.addSearchPath("src/");
    files.addSearchPath("res/");
}
