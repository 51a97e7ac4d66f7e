#pragma once

// Signing with a shared key, for the stand-ins whose word the game server has to be able to check.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace brumvale::services {

/// The keyed hash of `text` as hexadecimal digits.
std::string SignatureOf(std::string_view text, std::string_view key);
/// Whether `signature` is that of `text`, compared in a time that does not tell how much of it was right. An
/// empty key signs nothing.
bool IsSignatureOf(std::string_view signature, std::string_view text, std::string_view key);

/// So many random bytes from the system's source of randomness, as hexadecimal digits; empty when there are
/// none to be had.
std::string RandomHex(std::size_t bytes);

/// The key kept in `file`, made and written there, readable by its owner only, when there is none. None when
/// it can be neither read nor made.
std::optional<std::string> KeyInFile(const std::filesystem::path& file);

} // namespace brumvale::services
