/*
 * Turns a key's name into its enum value by searching a small table built at compile time, and
 * gives an empty optional for a name the table lacks.
 */
#include "engine/input/keys.h"

#include <utility>

namespace brumvale::engine {

// The match is exact, case included: "Escape" is found, "escape" and an empty name are not. The
// table is separate from the enum, so a key added there needs a row here too; without one the code
// still compiles, but the name yields nullopt.
std::optional<Key> KeyNamed(std::string_view name) {
    static constexpr std::pair<std::string_view, Key> kNames[] = {{"Escape", Key::Escape},
                                                                  {"Enter", Key::Enter},
                                                                  {"Backspace", Key::Backspace},
                                                                  {"Delete", Key::Delete},
                                                                  {"Home", Key::Home},
                                                                  {"End", Key::End},
                                                                  {"Left", Key::Left},
                                                                  {"Right", Key::Right},
                                                                  {"Up", Key::Up},
                                                                  {"Down", Key::Down},
                                                                  {"Space", Key::Space},
                                                                  {"Z", Key::Z},
                                                                  {"X", Key::X}};
    for (const auto& [each, key] : kNames) {
        if (each == name) {
            return key;
        }
    }
    return std::nullopt;
}

} // namespace brumvale::engine
