/*
 * Shares shader programs by name. The get that takes paths looks in programs_ first and reads the
 * two source files only on a miss. A single cache, made on first use, sits in slot() until
 * resetInstance drops it.
 */
#include "engine/ShaderCache.h"

#include <memory>

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace engine {
namespace {

std::unique_ptr<ShaderCache>& slot() {
    static std::unique_ptr<ShaderCache> cache;
    return cache;
}

}  // namespace

ShaderCache& ShaderCache::instance() {
    if (!slot()) slot() = std::make_unique<ShaderCache>();
    return *slot();
}

// References taken from instance() dangle after this; the next call to instance() makes an empty
// cache.
void ShaderCache::resetInstance() { slot().reset(); }

ShaderProgramPtr ShaderCache::get(const std::string& name, const std::string& vshPath, const std::string& fshPath) {
    // The name alone decides: other paths under a known name still give the program already held.
    if (auto found = get(name)) return found;
    auto& files = FileUtils::instance();
    const auto vertex = files.readText(vshPath);
    const auto fragment = files.readText(fshPath);
    // Nothing is stored on failure, so a later call tries the files again.
    if (!vertex || !fragment) {
        logError("cannot make the shader program " + name + " from " + vshPath + " and " + fshPath);
        return nullptr;
    }
    auto program = std::make_shared<ShaderProgram>(name, *vertex, *fragment);
    programs_[name] = program;
    return program;
}

ShaderProgramPtr ShaderCache::get(const std::string& name) const {
    auto it = programs_.find(name);
    return it == programs_.end() ? nullptr : it->second;
}

void ShaderCache::add(ShaderProgramPtr program) {
    if (program) programs_[program->getName()] = std::move(program);
}

void ShaderCache::remove(const std::string& name) { programs_.erase(name); }

}  // namespace engine
