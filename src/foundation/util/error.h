#pragma once

#include <stdexcept>
#include <string>

namespace brumvale {

/// What the game throws on a broken invariant or broken content.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message, int errorID = 0)
        : std::runtime_error(message), _errorID(errorID) {}

    std::string message() const { return what(); }
    int errorID() const { return _errorID; }

private:
    int _errorID;
};

} // namespace brumvale
