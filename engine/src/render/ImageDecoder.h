#pragma once
// Decoding without logging, for worker threads: the caller logs the error on the main thread.
#include <optional>
#include <string>

#include "engine/Image.h"

namespace engine {

std::optional<Image> decodeImageBytes(const std::string& bytes, std::string& error);

}  // namespace engine
