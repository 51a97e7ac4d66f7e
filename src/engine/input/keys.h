#pragma once

#include <optional>
#include <string_view>

namespace brumvale::engine {

/// The keys the game listens to. Escape is also the back key.
enum class Key { Escape, Enter, Backspace, Delete, Home, End, Left, Right, Up, Down, Space, Z, X };

/// The key whose enumerator is spelt like this.
std::optional<Key> KeyNamed(std::string_view name);

/// Whoever has the keyboard to itself, as a text field has while it is edited.
class KeyHandler {
public:
    /// At each press, and again as a held key repeats.
    virtual void OnKey(Key key) = 0;
    /// UTF-8.
    virtual void OnText(std::string_view text) = 0;
    virtual void OnFocusLost() = 0;

protected:
    ~KeyHandler() = default;
};

} // namespace brumvale::engine
