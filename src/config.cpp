/*
 * Reads and writes the game's stored settings through typed key records, so the default comes from
 * the key and not from the caller. The overloads without a store forward to those with one,
 * passing the process-wide instance.
 */
#include "config.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/KeyValueStore.h"
#include "engine/Log.h"

namespace {

// A key as a log line can hold it: a long one is cut, with its length.
std::string keyForLog(const std::string& key) {
    // A key of 40 bytes is shown whole; one of 41 is cut to its first 40, followed by "(41
    // bytes)".
    constexpr std::size_t kShown = 40;
    if (key.size() <= kShown) return "\"" + key + "\"";
    return "\"" + key.substr(0, kShown) + "...\" (" + std::to_string(key.size()) + " bytes)";
}

}  // namespace

bool readStoredKey(engine::KeyValueStore& store, const StoredBoolKey& key) {
    return store.getBool(key.name, key.defaultValue);
}

std::int64_t readStoredKey(engine::KeyValueStore& store, const StoredIntKey& key) {
    return store.getInt(key.name, key.defaultValue);
}

// The flush must follow the set, or it would write the store without the new value.
void writeStoredKey(engine::KeyValueStore& store, const StoredBoolKey& key, bool value) {
    store.setBool(key.name, value);
    store.flush();
}

void writeStoredKey(engine::KeyValueStore& store, const StoredIntKey& key, std::int64_t value) {
    store.setInt(key.name, value);
    store.flush();
}

bool readStoredKey(const StoredBoolKey& key) { return readStoredKey(engine::KeyValueStore::instance(), key); }

std::int64_t readStoredKey(const StoredIntKey& key) {
    return readStoredKey(engine::KeyValueStore::instance(), key);
}

void writeStoredKey(const StoredBoolKey& key, bool value) {
    writeStoredKey(engine::KeyValueStore::instance(), key, value);
}

void writeStoredKey(const StoredIntKey& key, std::int64_t value) {
    writeStoredKey(engine::KeyValueStore::instance(), key, value);
}

// Compares by text against the registered names, so a key missing from that list loses its stored
// value here.
void dropUnknownStoredKeys(engine::KeyValueStore& store) {
    bool dropped = false;
    for (const std::string& key : store.keys()) {
        const bool known = std::any_of(std::begin(kStoredKeyNames), std::end(kStoredKeyNames),
                                       [&](const char* name) { return key == std::string_view(name); });
        if (known) continue;
        engine::logWarning("stored key " + keyForLog(key) + " in " + store.filePath() +
                           " is none of the game's; dropped");
        store.remove(key);
        dropped = true;
    }
    // One flush covers all removals; with nothing dropped the store is not written.
    if (dropped) store.flush();
}
