#pragma once

#include "foundation/util/json_fwd.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace brumvale::localserver {

/// A packet that cannot be applied. The text is the "error" of its answer, so it never quotes the packet.
struct Refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One call of a request. Asking for a field that is missing or malformed throws a Refusal.
class Packet {
public:
    explicit Packet(const Json& fields) : _fields(fields) {}

    bool Has(std::string_view key) const;
    const std::string& Text(std::string_view key) const;
    /// A text that may not be empty: a token or an id.
    const std::string& Word(std::string_view key) const;
    int Int(std::string_view key) const;
    /// The Int, or none when the field is missing or malformed.
    std::optional<int> TryInt(std::string_view key) const;
    /// An Int that is not negative.
    int Count(std::string_view key) const;
    std::uint32_t ObjectId() const;

private:
    const Json& _fields;
};

} // namespace brumvale::localserver
