#pragma once

#include <cstdint>
#include <string>

namespace brumvale {

/// The game's preferences, kept between runs in a file that only its owner can read. Nothing here fails: a
/// missing key gives the default.
namespace LocalStorage {

bool HasKey(const std::string& key);
std::string GetString(const std::string& key, const std::string& defaultValue = "");
void SetString(const std::string& key, std::string value);
int GetInt(const std::string& key, int defaultValue = 0);
void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void DeleteKey(const std::string& key);
/// Writes the file now.
void Save();

/// The bytes left on the disk that holds the player's data; 0 when that is not known.
std::int64_t FreeSpace();

} // namespace LocalStorage
} // namespace brumvale
