#pragma once
// The game's small persistent settings and balances: bool and 64-bit int values by key, kept in memory and
// written on an explicit flush, atomically, as one flat JSON object in the writable directory.
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class FileUtils;

class KeyValueStore {
public:
    static constexpr const char* kDefaultFileName = "settings.json";
    // The name earlier versions kept the settings under. When the file under the store's own name is absent
    // and one under this name is there, it is read, written under the new name and then removed, so an
    // update loses no setting and leaves one settings file.
    static constexpr const char* kFormerFileName = "UserDefault.json";

    // The process-wide store, on FileUtils::instance()'s writable directory.
    static KeyValueStore& instance();

    // An empty formerFileName reads no earlier file.
    explicit KeyValueStore(FileUtils& files, std::string fileName = kDefaultFileName,
                           std::string formerFileName = kFormerFileName);

    // Values set are visible at once; they reach the disk only with flush(). A key that holds a value of the
    // other type reads as the default, logged once per key: a stored true is no balance of 1.
    bool getBool(std::string_view key, bool defaultValue = false);
    void setBool(std::string_view key, bool value);
    std::int64_t getInt(std::string_view key, std::int64_t defaultValue = 0);
    void setInt(std::string_view key, std::int64_t value);

    // The keys that hold a value, sorted.
    std::vector<std::string> keys();
    // Forgets the key's value; the file loses it with the next flush. False when the key held nothing.
    bool remove(std::string_view key);

    // Writes the values if any changed since the last flush; false (logged) when the write failed, in which
    // case the previous file stays and the values stay pending for the next flush.
    bool flush();

    // Forgets every value in memory, unflushed ones too; the next use reads the file again, from the
    // writable directory as it is then.
    void reset();

    std::string filePath() const;

private:
    void load();
    // Reads the values of the file at `from`; false when there was nothing to keep.
    bool read(const std::string& from);
    void carryOverFormerFile();
    // Keeps the bool and int values of a decoded file; false when it dropped anything.
    bool keepExpectedShape(nlohmann::json& parsed);
    void wrongType(std::string_view key, const char* wanted);
    void set(std::string_view key, nlohmann::json value);

    FileUtils& files_;
    std::string fileName_;
    std::string formerFileName_;
    std::string path_;  // where the values were loaded from, and where flush() writes them
    nlohmann::json values_ = nlohmann::json::object();
    bool loaded_ = false;
    bool dirty_ = false;
    std::set<std::string, std::less<>> reported_;  // keys already logged as holding the wrong type
};

}  // namespace engine
