#include "engine/KeyValueStore.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"

#include <filesystem>
#include <limits>

namespace engine {

KeyValueStore& KeyValueStore::instance() {
    static KeyValueStore store(FileUtils::instance());
    return store;
}

KeyValueStore::KeyValueStore(FileUtils& files, std::string fileName) : files_(files), fileName_(std::move(fileName)) {}

std::string KeyValueStore::filePath() const { return loaded_ ? path_ : files_.getWritablePath() + fileName_; }

void KeyValueStore::load() {
    if (loaded_) return;
    path_ = files_.getWritablePath() + fileName_;
    loaded_ = true;
    values_ = nlohmann::json::object();
    dirty_ = false;
    std::error_code ec;
    if (!std::filesystem::exists(path_, ec)) return;  // first run
    if (const auto text = files_.getStringFromFile(path_)) {
        auto parsed = nlohmann::json::parse(*text, nullptr, false);
        if (!parsed.is_discarded() && parsed.is_object()) {
            values_ = std::move(parsed);
            return;
        }
    }
    logError("settings file " + path_ + " is corrupt; starting with empty settings");
    files_.moveAside(path_);
}

bool KeyValueStore::getBool(std::string_view key, bool defaultValue) {
    load();
    const auto it = values_.find(std::string(key));
    if (it == values_.end()) return defaultValue;
    if (it->is_boolean()) return it->get<bool>();
    if (it->is_number_integer()) return it->get<std::int64_t>() != 0;
    return defaultValue;
}

std::int64_t KeyValueStore::getInt(std::string_view key, std::int64_t defaultValue) {
    load();
    const auto it = values_.find(std::string(key));
    if (it == values_.end()) return defaultValue;
    if (it->is_number_unsigned()) {
        const auto value = it->get<std::uint64_t>();
        constexpr auto top = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
        return static_cast<std::int64_t>(value > top ? top : value);
    }
    if (it->is_number_integer()) return it->get<std::int64_t>();
    if (it->is_boolean()) return it->get<bool>() ? 1 : 0;
    return defaultValue;
}

void KeyValueStore::set(std::string_view key, nlohmann::json value) {
    load();
    nlohmann::json& slot = values_[std::string(key)];
    if (slot == value) return;
    slot = std::move(value);
    dirty_ = true;
}

void KeyValueStore::setBool(std::string_view key, bool value) { set(key, value); }

void KeyValueStore::setInt(std::string_view key, std::int64_t value) { set(key, value); }

bool KeyValueStore::flush() {
    load();
    if (!dirty_) return true;
    const std::string text = values_.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    if (!files_.writeStringToFile(text, path_)) return false;
    dirty_ = false;
    return true;
}

void KeyValueStore::reset() {
    loaded_ = false;
    dirty_ = false;
    values_ = nlohmann::json::object();
    path_.clear();
}

}  // namespace engine
