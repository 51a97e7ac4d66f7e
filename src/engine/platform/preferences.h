#pragma once

#include "engine/scene/scene.h"

#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace brumvale::engine {

/// Small named values that are kept between runs. A key holds one kind of value; reading it as another kind
/// gives the fallback.
class Preferences : public System {
public:
    /// Kept in memory only: what Scene::Get gives when none was installed.
    Preferences() = default;
    /// A damaged file is set aside, with a warning, and the store starts empty. Drafts that an interrupted
    /// save left are removed.
    explicit Preferences(std::filesystem::path file);
    /// Saves what has changed.
    ~Preferences() override;

    bool Has(const std::string& key) const { return _values.contains(key); }
    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0.0f) const;

    void SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }
    void SetInt(const std::string& key, int value) { Set(key, value); }
    void SetFloat(const std::string& key, float value) { Set(key, value); }
    void Remove(const std::string& key);
    void Clear();

    /// Writes the file now, in one step and for its owner's eyes only. A failure is logged.
    void Save();

private:
    using Value = std::variant<std::string, int, float>;

    template <class T>
    T Get(const std::string& key, const T& fallback) const;
    void Set(const std::string& key, Value value);
    bool Load();

    std::filesystem::path _file;
    std::map<std::string, Value> _values;
    bool _changed = false;
};

} // namespace brumvale::engine
