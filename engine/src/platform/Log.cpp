/*
 * Hands each log message to one replaceable process-wide sink, or prints it to stderr while no
 * sink is set.
 */
#include "engine/Log.h"

#include <cstdio>

namespace engine {
namespace {

LogSink& sink() {
    static LogSink s;
    return s;
}

const char* levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "";
}

}  // namespace

void logMessage(LogLevel level, std::string_view message) {
    if (sink()) {
        sink()(level, message);
        return;
    }
    // The precision argument bounds the read, since a string_view need not end in a null.
    std::fprintf(stderr, "[%s] %.*s\n", levelName(level), static_cast<int>(message.size()), message.data());
}

LogSink setLogSink(LogSink s) {
    LogSink previous = std::move(sink());
    sink() = std::move(s);
    return previous;
}

}  // namespace engine
