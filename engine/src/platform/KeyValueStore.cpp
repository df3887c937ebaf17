/*
 * Keeps a flat set of true/false and whole-number settings in memory, backed by one JSON file in
 * the data directory. Reads and changes first call load, which reads the file once and then
 * returns at once until reset. Setters only mark the store dirty, and flush writes the file. A
 * file that cannot be used is moved aside and the store starts empty, while single unusable values
 * are dropped and the rest kept.
 */
#include "engine/KeyValueStore.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"

#include <filesystem>
#include <limits>
#include <vector>

namespace engine {

// FileUtils::instance() is complete before the store is built, so it is also destroyed after it
// and the reference held stays valid.
KeyValueStore& KeyValueStore::instance() {
    static KeyValueStore store(FileUtils::instance());
    return store;
}

KeyValueStore::KeyValueStore(FileUtils& files, std::string fileName, std::string formerFileName)
    : files_(files), fileName_(std::move(fileName)), formerFileName_(std::move(formerFileName)) {}

// Once loaded, the path stays fixed even if the data directory changes, until reset.
std::string KeyValueStore::filePath() const { return loaded_ ? path_ : files_.dataDir() + fileName_; }

namespace {

using nlohmann::json;

// Reads the settings file as the store writes it: one object of bool and int values. Anything nested is
// skipped without being built, however deep, so a hostile value costs neither stack nor memory; the keys
// of values the store never writes are listed in `dropped`.
class FlatReader {
public:
    json values = json::object();
    std::vector<std::string> dropped;
    std::string error;

    bool null() { return scalar(nullptr, false); }
    bool boolean(bool v) { return scalar(v, true); }
    bool number_integer(json::number_integer_t v) { return scalar(v, true); }
    bool number_unsigned(json::number_unsigned_t v) {
        // The parser reports non-negative whole numbers as unsigned, so ordinary settings come
        // this way. One above the signed 64-bit maximum would change its value in getInt, so it is
        // dropped.
        constexpr auto top = static_cast<json::number_unsigned_t>(std::numeric_limits<std::int64_t>::max());
        return scalar(v, v <= top);
    }
    bool number_float(json::number_float_t v, const json::string_t&) { return scalar(v, false); }
    bool string(json::string_t&) { return scalar(nullptr, false); }
    bool binary(json::binary_t&) { return scalar(nullptr, false); }
    bool start_object(std::size_t) { return open(); }
    bool start_array(std::size_t) { return depth_ == 0 ? fail("the file holds a list, not the settings") : open(); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }
    bool key(json::string_t& k) {
        // Only keys of the outermost object name settings; those inside nested values are ignored.
        if (depth_ == 1) key_ = std::move(k);
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) { return fail(e.what()); }

private:
    bool fail(std::string why) {
        error = std::move(why);
        return false;
    }
    bool scalar(json v, bool keep) {
        if (depth_ == 0) return fail("the file holds a single value, not the settings");
        // Part of a nested value whose key open() has already dropped.
        if (depth_ > 1) return true;
        if (keep) {
            values[key_] = std::move(v);
        } else {
            // The last occurrence of a key decides: {"a":1,"a":"x"} leaves no "a", and "a" is
            // listed as dropped.
            values.erase(key_);
            dropped.push_back(key_);
        }
        return true;
    }
    bool open() {
        // At depth 1 the container is itself the value of key_. Its contents are then only counted
        // through, which is why depth_ is a plain number and not a stack.
        if (depth_ == 1) {
            values.erase(key_);
            dropped.push_back(key_);
        }
        ++depth_;
        return true;
    }
    bool close() {
        --depth_;
        return true;
    }

    // 0 outside the document, 1 directly inside the settings object, more inside a nested value.
    long depth_ = 0;
    std::string key_;
};

std::string joined(const std::vector<std::string>& keys) {
    std::string out;
    for (const std::string& k : keys) out += (out.empty() ? "\"" : ", \"") + k + "\"";
    return out;
}

}  // namespace

void KeyValueStore::load() {
    if (loaded_) return;
    path_ = files_.dataDir() + fileName_;
    // Set before reading, because read and carryOverFormerFile may call flush, which calls load
    // again; without this they would recurse. path_ must be known by then for the same reason.
    loaded_ = true;
    values_ = json::object();
    dirty_ = false;
    reported_.clear();
    std::error_code ec;
    if (std::filesystem::exists(path_, ec))
        read(path_);
    else
        carryOverFormerFile();  // or the first run
}

void KeyValueStore::carryOverFormerFile() {
    if (formerFileName_.empty()) return;
    const std::string former = files_.dataDir() + formerFileName_;
    std::error_code ec;
    if (!std::filesystem::exists(former, ec)) return;
    // A former file that proves corrupt has been moved aside by read, so there is nothing to carry
    // over.
    if (!read(former)) return;
    // The values came from another file, so flush has to be told that the new one needs writing.
    dirty_ = true;
    // The old file goes only once its values are safe under the new name; until then it is read again.
    if (!flush()) return;
    files_.removeFile(former);
    logInfo("settings carried over from " + former + " to " + path_);
}

// Returns true when values_ now holds the file's usable settings. A parse that fails midway leaves
// values_ untouched, because the reader collects into its own object.
bool KeyValueStore::read(const std::string& from) {
    const auto text = files_.readText(from);
    FlatReader reader;
    if (!text) {
        reader.error = "it cannot be read";
    } else if (!json::sax_parse(text->begin(), text->end(), &reader) && reader.error.empty()) {
        reader.error = "not valid JSON";
    }
    if (!reader.error.empty()) {
        logError("settings file " + from + " is corrupt (" + reader.error + "); starting with empty settings");
        files_.moveAside(from);
        return false;
    }
    values_ = std::move(reader.values);
    if (reader.dropped.empty()) return true;
    // Keep the file as it was for a look later, and write the values the game can use at once, so the
    // next start reads a clean file.
    logError("settings file " + from + " holds values the game never stores under " + joined(reader.dropped) +
             "; they are left out");
    files_.moveAside(from);
    dirty_ = true;
    flush();
    return true;
}

void KeyValueStore::wrongType(std::string_view key, const char* wanted) {
    // insert reports whether the key is new, so each key is logged once per load however often it
    // is read.
    if (!reported_.insert(std::string(key)).second) return;
    logError("settings file " + path_ + ": \"" + std::string(key) + "\" holds no " + wanted +
             "; reading the default");
}

// A missing key gives the default silently, one of another type gives it with a log line: a stored
// 1 does not count as true.
bool KeyValueStore::getBool(std::string_view key, bool defaultValue) {
    load();
    const auto it = values_.find(std::string(key));
    if (it == values_.end()) return defaultValue;
    if (it->is_boolean()) return it->get<bool>();
    wrongType(key, "true or false");
    return defaultValue;
}

std::int64_t KeyValueStore::getInt(std::string_view key, std::int64_t defaultValue) {
    load();
    const auto it = values_.find(std::string(key));
    if (it == values_.end()) return defaultValue;
    if (it->is_number_integer()) return it->get<std::int64_t>();  // unsigned ones were range-checked at load
    wrongType(key, "whole number");
    return defaultValue;
}

void KeyValueStore::set(std::string_view key, nlohmann::json value) {
    load();
    // A new key starts as null, which equals no bool or integer, so it is stored and marks the
    // store dirty. Setting the value already held changes nothing and causes no write.
    nlohmann::json& slot = values_[std::string(key)];
    if (slot == value) return;
    slot = std::move(value);
    dirty_ = true;
}

void KeyValueStore::setBool(std::string_view key, bool value) { set(key, value); }

void KeyValueStore::setInt(std::string_view key, std::int64_t value) { set(key, value); }

std::vector<std::string> KeyValueStore::keys() {
    load();
    std::vector<std::string> out;
    for (const auto& item : values_.items()) out.push_back(item.key());
    return out;
}

// False means the key was not there, and the file needs no rewrite.
bool KeyValueStore::remove(std::string_view key) {
    load();
    if (values_.erase(std::string(key)) == 0) return false;
    dirty_ = true;
    return true;
}

bool KeyValueStore::flush() {
    load();
    if (!dirty_) return true;
    // Invalid UTF-8 in a key is replaced, where the default handler would throw.
    const std::string text = values_.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    // After a failed write dirty_ stays set, so the next flush tries again.
    if (!files_.writeStringToFile(text, path_)) return false;
    dirty_ = false;
    return true;
}

// Drops unflushed changes. The next access loads again, from the data directory in force at that
// time.
void KeyValueStore::reset() {
    loaded_ = false;
    dirty_ = false;
    values_ = nlohmann::json::object();
    path_.clear();
}

}  // namespace engine
