/*
 * Keeps a shader program's sources and hands its device handle to one hook, shared by all
 * programs, when it is destroyed.
 */
#include "engine/ShaderProgram.h"

namespace engine {
namespace {

ShaderProgram::ReleaseHook g_releaseHook = nullptr;

}  // namespace

ShaderProgram::ShaderProgram(std::string name, std::string vertexSource, std::string fragmentSource)
    : name_(std::move(name)), vertexSource_(std::move(vertexSource)), fragmentSource_(std::move(fragmentSource)) {}

ShaderProgram::~ShaderProgram() {
    // Without a device name or a hook no release call is made.
    if (device_.name != 0 && g_releaseHook) g_releaseHook(device_);
}

void ShaderProgram::setReleaseHook(ReleaseHook hook) { g_releaseHook = hook; }

}  // namespace engine
