#pragma once
// Decoding without logging, for worker threads: the caller logs the error on the main thread.
#include <optional>
#include <string>

#include "engine/Image.h"

namespace engine {

std::optional<Image> decodeImageBytes(const std::string& bytes, std::string& error);
// Frees what decoding left in a worker thread's own storage (SDL's error text); call before the thread ends.
void endDecoderThread();

}  // namespace engine
