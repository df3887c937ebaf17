/*
 * Finds resource files along the search paths and writes files so that the previous contents
 * survive a failed save. A lookup passes from locate or hasFile through resolve and resolvedPath
 * to search, and hits are remembered in found_; whatever changes the roots, or removes or renames
 * a file, calls forgetFound. Writing goes to a temporary file that replaces the target only when
 * complete. Failures are mostly logged here and returned as false or an empty result.
 */
#include "engine/FileUtils.h"

#include "engine/Clock.h"
#include "engine/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <atomic>
#include <fstream>
#include <iterator>
#include <system_error>

namespace engine {
namespace fs = std::filesystem;

namespace {

std::atomic<uint64_t> g_fileSystemCalls{0};

// Relaxed order is enough, since the counter is only a tally and no other data depends on it.
void countCall() { g_fileSystemCalls.fetch_add(1, std::memory_order_relaxed); }

std::string errnoText(int err) { return std::error_code(err, std::generic_category()).message(); }

// The error_code overload turns a failed check, such as a forbidden directory, into "not a file"
// instead of an exception.
bool isFile(const fs::path& p) {
    countCall();
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

// An empty name stays empty; adding the slash would turn it into the root directory.
std::string withSlash(std::string dir) {
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir;
}

std::string defaultWritableRoot() {
    // Relative XDG paths are to be ignored, as the base-directory convention says.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return xdg;
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share";
    logWarning("neither XDG_DATA_HOME nor HOME is set; saving in the current directory");
    std::error_code ec;
    return fs::current_path(ec).string();
}

// write may take only part of the data, so the loop goes on with the rest, and a call interrupted
// by a signal is repeated. On failure errno is left for the caller's message.
bool writeAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// Makes the rename itself durable. Best effort: some file systems refuse to sync a directory.
void syncDirectoryOf(const std::string& path) {
    fs::path dir = fs::path(path).parent_path();
    if (dir.empty()) dir = ".";
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Fixed-width fields make the names sort by time: 7:08:09 becomes 070809.
std::string stampForFileName(const LocalDateTime& t) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02d-%02d%02d%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    return text;
}

}  // namespace

// Keeps the slash: "a/b.txt" gives "a/", and "b.txt" gives an empty string.
std::string directoryOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

FileUtils& FileUtils::instance() {
    static FileUtils files;
    return files;
}

// Assigns into the existing object, so references already taken from instance() stay valid.
void FileUtils::resetInstance() { instance() = FileUtils{}; }

FileUtils::FileUtils() = default;

uint64_t FileUtils::fileSystemCalls() { return g_fileSystemCalls.load(std::memory_order_relaxed); }

void FileUtils::setResourceRoot(std::string root) {
    resourceRoot_ = std::move(root);
    // Remembered paths were built from the old root.
    forgetFound();
}

void FileUtils::addSearchPath(std::string path, bool front) {
    forgetFound();
    if (front)
        searchPaths_.insert(searchPaths_.begin(), std::move(path));
    else
        searchPaths_.push_back(std::move(path));
}

void FileUtils::setSearchPaths(std::vector<std::string> paths) {
    searchPaths_ = std::move(paths);
    forgetFound();
}

std::string FileUtils::resolve(std::string_view name) const { return std::string(resolvedPath(name)); }

// For an absolute name the view returned is the caller's own text; otherwise it points into
// found_, so it must not be kept past either. Misses are not remembered, so a file that appears
// later is still found.
std::string_view FileUtils::resolvedPath(std::string_view name) const {
    if (name.empty()) return {};
    if (name.front() == '/') return isFile(fs::path(name)) ? name : std::string_view{};
    if (auto known = found_.find(name); known != found_.end()) return known->second;
    std::string path = search(name);
    if (path.empty()) return {};
    return found_.emplace(std::string(name), std::move(path)).first->second;
}

// The search paths are tried in order, then the root itself. With root "/r" and path "hd", "a.png"
// is looked for as /r/hd/a.png and then /r/a.png. An absolute search path replaces the root, as
// operator/ does.
std::string FileUtils::search(std::string_view name) const {
    const fs::path file(name);
    const fs::path root(resourceRoot_);
    for (const std::string& searchPath : searchPaths_) {
        fs::path candidate = root / searchPath / file;
        if (isFile(candidate)) return candidate.string();
    }
    fs::path candidate = root / file;
    return isFile(candidate) ? candidate.string() : std::string{};
}

std::string FileUtils::locate(std::string_view name) const {
    std::string path = resolve(name);
    if (path.empty() && popupNotify_) logError("file not found: " + std::string(name));
    return path;
}

// Uses resolve and not locate, so asking about an absent file logs nothing.
bool FileUtils::hasFile(std::string_view name) const { return !resolve(name).empty(); }

// An empty file gives an empty string; nullopt means it was not found or could not be read.
std::optional<std::string> FileUtils::readText(std::string_view name) const {
    const std::string path = locate(name);
    if (path.empty()) return std::nullopt;
    countCall();
    std::ifstream in(path, std::ios::binary);
    std::string contents;
    if (in) contents.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (!in.is_open() || in.bad()) {
        logError("cannot read " + path);
        return std::nullopt;
    }
    return contents;
}

// Ends in a slash so that callers can append a file name directly. The directory is created on the
// way, and the path is returned even when that fails.
std::string FileUtils::dataDir() const {
    std::string dir = writablePath_.empty() ? withSlash(defaultWritableRoot()) + appName_ + "/" : writablePath_;
    createDirectory(dir);
    return dir;
}

void FileUtils::setDataDir(std::string path) {
    // Kept absolute so that a save is never looked up through the resource search paths.
    std::error_code ec;
    writablePath_ = path.empty() ? std::string{} : withSlash(fs::absolute(path, ec).string());
}

// The temporary file lies beside the target, because rename can replace a file in one step only
// within a file system. The write gate, when set, is asked twice: before anything is created, and
// again before the rename.
bool FileUtils::writeStringToFile(std::string_view contents, const std::string& path) const {
    countCall();
    const std::string temp = path + ".tmp";
    if (writeGate_ && !writeGate_(path, WriteStage::Starting)) {
        logError("cannot save " + path + " (previous file kept): refused by the write gate");
        return false;
    }
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        logError("cannot save " + path + ": cannot create " + temp + ": " + errnoText(errno));
        return false;
    }
    // The data must reach the disk before the rename; otherwise a crash could leave the new name
    // on an incomplete file.
    bool ok = writeAll(fd, contents) && ::fsync(fd) == 0;
    // Saved at once, because close may overwrite errno. A close error counts only if nothing
    // failed earlier, so the first cause is the one logged.
    int err = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (ok && writeGate_ && !writeGate_(path, WriteStage::Renaming)) {
        ok = false;
        err = EIO;
    }
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        logError("cannot save " + path + " (previous file kept): " + errnoText(err));
        return false;
    }
    syncDirectoryOf(path);
    return true;
}

// The probe takes the same route as a real save, gate and rename included, so it fails where a
// save would.
bool FileUtils::canWriteIn(const std::string& directory) const {
    const std::string probe = (fs::path(directory) / ".write-test").string();
    if (!writeStringToFile("a save would fit here\n", probe)) return false;
    removeFile(probe);
    return true;
}

// Returns false without logging when there was nothing to remove.
bool FileUtils::removeFile(const std::string& path) const {
    countCall();
    forgetFound();
    std::error_code ec;
    const bool removed = fs::remove(path, ec);
    if (ec) logError("cannot remove " + path + ": " + ec.message());
    return removed;
}

bool FileUtils::renameFile(const std::string& from, const std::string& to) const {
    countCall();
    forgetFound();
    std::error_code ec;
    fs::rename(from, to, ec);
    if (ec) logError("cannot rename " + from + " to " + to + ": " + ec.message());
    return !ec;
}

bool FileUtils::createDirectory(const std::string& path) const {
    std::error_code ec;
    fs::create_directories(path, ec);
    // create_directories also returns false for a directory that already exists, so the outcome is
    // judged by what is there now.
    if (fs::is_directory(path)) return true;
    logError("cannot create directory " + path + ": " + (ec ? ec.message() : std::string("a file is in the way")));
    return false;
}

std::optional<std::string> FileUtils::moveAside(const std::string& path) const {
    const std::string base = path + ".bad-" + stampForFileName(Clock::now());
    std::string target = base;
    std::error_code ec;
    // symlink_status does not follow links, so a dangling link also counts as a taken name. The
    // names tried are base, base-2, base-3 and so on.
    for (int n = 2; fs::exists(fs::symlink_status(target, ec)); ++n) target = base + "-" + std::to_string(n);
    if (!renameFile(path, target)) return std::nullopt;
    logWarning("moved " + path + " aside to " + target);
    return target;
}

}  // namespace engine
