#pragma once
// A shader program from GLSL ES 1.00 sources. The window's renderer compiles it on first use; headless it is
// only kept (its name still tells what a sprite is drawn with). Programs read the vertex attributes
// a_position (vec4, world position in design pixels), a_color (vec4, 0..1) and a_texCoord (vec2), and the
// uniforms u_mvp (mat4, design pixels to clip space) and u_texture (sampler2D).
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class ShaderProgram;
using ShaderProgramPtr = std::shared_ptr<ShaderProgram>;

class ShaderProgram {
public:
    ShaderProgram(std::string name, std::string vertexSource, std::string fragmentSource);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    const std::string& getName() const { return name_; }
    const std::string& getVertexSource() const { return vertexSource_; }
    const std::string& getFragmentSource() const { return fragmentSource_; }

    // --- For renderers only: the compiled program, which device made it, and whether compiling failed.
    struct DeviceObject {
        uint64_t device = 0;
        unsigned name = 0;
        bool failed = false;
    };
    DeviceObject& deviceObject() const { return device_; }
    using ReleaseHook = void (*)(const DeviceObject&);
    static void setReleaseHook(ReleaseHook hook);

private:
    std::string name_;
    std::string vertexSource_;
    std::string fragmentSource_;
    mutable DeviceObject device_;
};

}  // namespace engine
