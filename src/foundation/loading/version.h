#pragma once

#include "foundation/loading/loading_globals.h"

#include <string>
#include <string_view>

namespace brumvale {

/// The content version that the server names at the start of a session, and the addresses of the three
/// content files that follow from it.
class Version {
public:
    /// Takes "loader.client.library.missions.texts". Throws on any other text and keeps the previous version.
    static void Initialize(const std::string& versionStr);
    /// Null before Initialize and after KillInstance.
    static const Version* Instance();
    static void KillInstance();

    std::string GetLibraryUrl(std::string_view language = LoadingGlobals::LANGUAGE) const;
    std::string GetMissionsUrl(std::string_view language = LoadingGlobals::LANGUAGE) const;
    std::string GetTextsUrl(std::string_view language = LoadingGlobals::LANGUAGE) const;

    std::string VersionStr;
    int Loader;
    int Client;
    int Library;
    int Missions;
    int Texts;

private:
    explicit Version(const std::string& versionStr);
};

} // namespace brumvale
