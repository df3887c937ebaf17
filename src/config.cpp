#include "config.h"

#include "engine/KeyValueStore.h"

bool readStoredKey(engine::KeyValueStore& store, const StoredBoolKey& key) {
    return store.getBool(key.name, key.defaultValue);
}

std::int64_t readStoredKey(engine::KeyValueStore& store, const StoredIntKey& key) {
    return store.getInt(key.name, key.defaultValue);
}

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
