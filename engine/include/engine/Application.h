#pragma once
// The application: parses the command line, picks the window or the headless backend, and runs the frame
// loop at 60 frames per second until the game ends it or the given number of frames has run.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "engine/Geometry.h"

namespace engine {

class Renderer;

struct AppOptions {
    bool headless = false;
    std::optional<uint64_t> frames;  // run this many frames, then exit with status 0
    std::string dataDir;             // the writable directory; empty: the user's data directory
    std::string resDir;              // the directory that holds the resources; empty: the program decides
    std::string platform;            // "android", "linux", ...; empty: the machine's own
    std::optional<uint64_t> seed;    // seeds the process-wide random generator
    Size window{540, 960};           // window size in pixels
    std::string screenshot;          // with --frames: save the last frame to this PNG
    std::string treeDump;            // at the end: write the running scene's node tree to this file
};

// The options, or a message for an unknown or malformed option.
std::variant<AppOptions, std::string> parseCommandLine(int argc, const char* const* argv);
std::string usageLine(const std::string& program);

// What the frame loop runs on: a window with OpenGL, or nothing at all.
class Backend {
public:
    virtual ~Backend() = default;
    virtual bool init(const AppOptions& options) = 0;
    // Delivers pending input to the director's event dispatcher; false once the window was closed.
    virtual bool pollEvents() = 0;
    virtual Renderer* renderer() = 0;
    // Shows the frame just drawn and waits until the next frame is due.
    virtual void present() = 0;
    // False while the window is minimised or hidden: the loop then runs no step and draws nothing.
    virtual bool isShown() const { return true; }
    // Takes the place of a frame while not shown: waits a little for events.
    virtual void waitWhileHidden() {}
    virtual bool saveScreenshot(const std::string& /*pngPath*/) { return false; }
};

std::unique_ptr<Backend> makeHeadlessBackend();
// Null when this build has no window backend or it cannot start (no display).
std::unique_ptr<Backend> makeWindowBackend();

class Application {
public:
    // start() builds and runs the first scene; it runs after the backend is up.
    int run(const AppOptions& options, const std::function<void()>& start);
    // The frame loop on a backend already up; `windowed` opens the sound device and paces texture loads.
    int runOn(Backend& backend, bool windowed, const AppOptions& options, const std::function<void()>& start);
};

}  // namespace engine
