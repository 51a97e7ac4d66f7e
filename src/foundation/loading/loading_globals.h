#pragma once

#include <string>

namespace brumvale {

/// The globals that the loaders need. VantrelGlobals inherits them, and sets and resets them with the rest.
struct LoadingGlobals {
    /// Set while the asset loader has work queued; the draw order is not renumbered meanwhile.
    static inline bool LOADING = false;
    /// The two-letter code of the interface language.
    static inline std::string LANGUAGE = "ru";
    /// What relative content addresses are resolved against: "https://host/vt/".
    static inline std::string STATIC_URL;
};

} // namespace brumvale
