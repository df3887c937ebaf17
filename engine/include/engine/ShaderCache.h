#pragma once
// Shader programs by name, each read from its .vsh and .fsh files once.
#include <string>
#include <unordered_map>

#include "engine/ShaderProgram.h"

namespace engine {

class ShaderCache {
public:
    static ShaderCache& instance();
    static void resetInstance();

    // The program called `name`, made from the two files on the first call; later calls return the same
    // program whatever paths they give. Null (logged) when a source file cannot be read.
    ShaderProgramPtr get(const std::string& name, const std::string& vshPath, const std::string& fshPath);
    // A program made earlier, or null.
    ShaderProgramPtr get(const std::string& name) const;
    void add(ShaderProgramPtr program);
    void remove(const std::string& name);
    void clear() { programs_.clear(); }

private:
    std::unordered_map<std::string, ShaderProgramPtr> programs_;
};

}  // namespace engine
