/*
 * Saves the variable's old value, sets the new one and puts the old state back at the end of the
 * scope.
 */
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace brumvale {

/// Sets an environment variable for as long as it lives.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::string& value) : _name(name) {
        if (const char* before = std::getenv(name)) {
            // Copied, as setenv may invalidate the pointer from getenv.
            _before = before;
        }
        setenv(name, value.c_str(), 1);
    }

    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

    ~ScopedVariable() {
        if (_before) {
            setenv(_name, _before->c_str(), 1);
        } else {
            // A variable that was unset is removed, not left empty.
            unsetenv(_name);
        }
    }

private:
    const char* _name;
    std::optional<std::string> _before;
};

} // namespace brumvale
