#pragma once
// Finding resources and reading and writing files. Resources are looked up through an ordered list of search
// paths; saves go to the writable directory and are written atomically, so a crash or a full disk in the
// middle of a save never costs the player the previous save.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <unordered_map>
#include <vector>

#include "engine/NameHash.h"

namespace engine {

class FileUtils {
public:
    // Where a save stands when the write gate is asked: about to start, or written in full beside the
    // target and about to be renamed over it.
    enum class WriteStage { Starting, Renaming };
    // Asked at both stages of every save; false makes the save fail there as a full disk would. Tests use
    // it to fail a chosen save, or to stop the process at it.
    using WriteGate = std::function<bool(const std::string& path, WriteStage stage)>;

    // The process-wide instance the engine and the game use; resetInstance() restores every default.
    static FileUtils& instance();
    static void resetInstance();

    FileUtils();

    // Directory that relative search paths (and names found under no search path) are taken from.
    // Empty means the current directory.
    void setResourceRoot(std::string root);
    const std::string& getResourceRoot() const { return resourceRoot_; }

    // A relative name is looked up under each search path in order, then under the resource root as given.
    // A relative search path is itself taken under the resource root.
    void addSearchPath(std::string path, bool front = false);
    void setSearchPaths(std::vector<std::string> paths);
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }

    // The path under which `name` exists as a file; empty when it exists nowhere (logged unless notices
    // are off). An absolute name is only checked as it stands. A relative name found once is remembered
    // until the search paths change or a file is removed or renamed here; one not found is looked for again.
    std::string locate(std::string_view name) const;
    bool hasFile(std::string_view name) const;  // never logs
    // The same path without a copy, for looking a file's entry up in a cache: a view of the name itself
    // when it is absolute, of the remembered path otherwise; empty when it exists nowhere (never logs).
    // Use it at once: it lasts only until the search paths change or a file is removed or renamed here.
    std::string_view resolvedPath(std::string_view name) const;

    // Whether a missing file is logged; off for files that are expected to be missing, such as a first save.
    void setPopupNotify(bool notify) { popupNotify_ = notify; }
    bool isPopupNotify() const { return popupNotify_; }

    // The whole file, bytes as they are; nullopt when it is missing or cannot be read (logged).
    std::optional<std::string> readText(std::string_view name) const;

    // Directory for saves, ending with '/', created when missing. Default: $XDG_DATA_HOME/<app>/, or
    // ~/.local/share/<app>/ without it. The desktop build sets SDL's preference path here.
    std::string dataDir() const;
    void setDataDir(std::string path);
    void setAppName(std::string name) { appName_ = std::move(name); }
    const std::string& getAppName() const { return appName_; }

    // The paths below are taken as given (typically under dataDir()), not through the search paths.

    // Writes a temporary file beside `path`, flushes it to disk and renames it over `path`. On failure the
    // previous file is left as it was, the temporary file is removed, and the failure is logged.
    bool writeStringToFile(std::string_view contents, const std::string& path) const;
    // Whether saves can be written in the directory now (read-only, full or missing ones cannot): writes a
    // small file there the way saves are written, then removes it. A failure is logged.
    bool canWriteIn(const std::string& directory) const;
    // An empty gate lets every save through.
    void setWriteGate(WriteGate gate) { writeGate_ = std::move(gate); }
    // False if nothing was removed; a failure (not a missing file) is logged.
    bool removeFile(const std::string& path) const;
    // Replaces `to` if it is a file; a failure is logged.
    bool renameFile(const std::string& from, const std::string& to) const;
    // Creates the directory with its parents; true if it exists afterwards.
    bool createDirectory(const std::string& path) const;
    // Moves a file that could not be decoded out of the way as "<path>.bad-<YYYYMMDD-HHMMSS>" (local time of
    // engine::Clock, with a counter if that name is taken), so a fresh one can be written without losing it.
    // Returns the new path, or nullopt (logged) when the rename failed.
    std::optional<std::string> moveAside(const std::string& path) const;

    // Every question put to the file system so far (a file looked for, opened, written, removed), by any
    // instance: frames that should cost none are measured with it.
    static uint64_t fileSystemCalls();

private:
    std::string resolve(std::string_view name) const;
    std::string search(std::string_view name) const;
    void forgetFound() const { found_.clear(); }

    std::string resourceRoot_;
    std::vector<std::string> searchPaths_;
    std::string writablePath_;
    std::string appName_ = "game";
    bool popupNotify_ = true;
    WriteGate writeGate_;
    mutable NameMap<std::string> found_;
};

// The folder of a resource path with its closing '/' ("ui/a.png" -> "ui/"), or "" for a bare name: files
// that name other files (a sheet its texture, a font its pages) name them from their own folder.
std::string directoryOf(const std::string& path);

}  // namespace engine
