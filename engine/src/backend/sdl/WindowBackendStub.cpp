// Stands in until the window backend is built: there is no window, and the caller falls back to headless.
#include "engine/Application.h"

namespace engine {

std::unique_ptr<Backend> makeWindowBackend() { return nullptr; }

}  // namespace engine
