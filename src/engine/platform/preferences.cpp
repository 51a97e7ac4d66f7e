/*
 * Keeps the values in a map, filled once from a JSON file by the constructor and written back by
 * Save. Set, Remove and Clear only touch the map and mark it changed; the destructor saves what is
 * still unsaved.
 */
#include "engine/platform/preferences.h"

#include "engine/core/log.h"
#include "engine/platform/files.h"

#include <nlohmann/json.hpp>

#include <exception>

namespace brumvale::engine {
namespace fs = std::filesystem;

Preferences::Preferences(fs::path file) : _file(std::move(file)) {
    // They hold the token of the sign-in, and nothing else would ever remove them.
    RemoveDrafts(_file);
    std::error_code error;
    // A file that does not exist is no damage, so it is ruled out before Load.
    if (fs::exists(_file, error) && !Load()) {
        const fs::path aside = _file.string() + ".damaged";
        fs::rename(_file, aside, error);
        LogWarning("The preferences were damaged and have been set aside as {}", aside.string());
    }
}

Preferences::~Preferences() {
    // An exception that left a destructor would end the program.
    try {
        Save();
    } catch (const std::exception& error) {
        LogError("Cannot save the preferences to {}: {}", _file.string(), error.what());
    }
}

bool Preferences::Load() {
    // With exceptions turned off, invalid JSON gives a discarded value, which is not an object and
    // so fails the test below.
    const auto stored = nlohmann::json::parse(ReadFile(_file).value_or(""), nullptr, false);
    if (!stored.is_object()) {
        return false;
    }
    // Values of other kinds, such as booleans and lists, are skipped, so the next save that writes
    // leaves them out.
    for (const auto& [key, value] : stored.items()) {
        if (value.is_string()) {
            _values[key] = value.get<std::string>();
        } else if (value.is_number_integer()) {
            _values[key] = value.get<int>();
        } else if (value.is_number_float()) {
            _values[key] = value.get<float>();
        }
    }
    return true;
}

void Preferences::Save() {
    if (!_changed || _file.empty()) {
        return;
    }
    auto stored = nlohmann::json::object();
    for (const auto& [key, value] : _values) {
        stored[key] = std::visit([](const auto& held) { return nlohmann::json(held); }, value);
    }
    // Bytes that are not valid UTF-8 are replaced, where dump() would otherwise throw. After a
    // failed write _changed stays set, so a later Save tries again.
    if (WritePrivateFile(_file, stored.dump(2, ' ', false, nlohmann::json::error_handler_t::replace))) {
        _changed = false;
    } else {
        LogError("Cannot write the preferences to {}", _file.string());
    }
}

template <class T>
T Preferences::Get(const std::string& key, const T& fallback) const {
    const auto found = _values.find(key);
    // Nothing is converted: GetFloat on a key that holds the int 3 gives the fallback.
    const T* value = found == _values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
    return Get(key, fallback);
}

int Preferences::GetInt(const std::string& key, int fallback) const {
    return Get(key, fallback);
}

float Preferences::GetFloat(const std::string& key, float fallback) const {
    return Get(key, fallback);
}

void Preferences::Set(const std::string& key, Value value) {
    _values[key] = std::move(value);
    _changed = true;
}

void Preferences::Remove(const std::string& key) {
    // Removing an absent key marks nothing, and |= keeps an earlier mark.
    _changed |= _values.erase(key) > 0;
}

void Preferences::Clear() {
    _values.clear();
    _changed = true;
}

} // namespace brumvale::engine
