/*
 * Passes named values to and from the engine's Preferences object, which Store() looks up again
 * for each operation, so no reference or cached value is held here. None of the setters calls Save
 * itself, so a caller that needs the file written at once must call it after them.
 */
#include "foundation/storage/local_storage.h"

#include "engine/platform/preferences.h"
#include "engine/platform/system.h"

namespace brumvale::LocalStorage {
namespace {

engine::Preferences& Store() {
    return engine::Scene::Get<engine::Preferences>();
}

} // namespace

bool HasKey(const std::string& key) {
    return Store().Has(key);
}

std::string GetString(const std::string& key, const std::string& defaultValue) {
    return Store().GetString(key, defaultValue);
}

void SetString(const std::string& key, std::string value) {
    Store().SetString(key, std::move(value));
}

int GetInt(const std::string& key, int defaultValue) {
    return Store().GetInt(key, defaultValue);
}

void SetInt(const std::string& key, int value) {
    Store().SetInt(key, value);
}

void SetFloat(const std::string& key, float value) {
    Store().SetFloat(key, value);
}

void DeleteKey(const std::string& key) {
    Store().Remove(key);
}

void Save() {
    Store().Save();
}

std::int64_t FreeSpace() {
    return engine::FreeBytes(engine::Scene::Get<engine::Device>().folders().data);
}

} // namespace brumvale::LocalStorage
