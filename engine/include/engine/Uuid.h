#pragma once
// Identifiers for records that must stay unique across restarts (owned equipment, depot items).
#include <string>

namespace engine {

// A random version-4 UUID, lowercase "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx", drawn from the system's entropy.
std::string generateUuid();

}  // namespace engine
