/*
 * Splits the server's version text into numbers and builds the addresses of the content files from
 * them. The current version lives in a scene system as an optional, which Initialize fills,
 * Instance exposes and KillInstance empties. The addresses start with STATIC_URL, which is read at
 * each call and so has to be set by then.
 */
#include "foundation/loading/version.h"

#include "engine/scene/scene.h"
#include "foundation/util/numbers.h"
#include "foundation/util/string_utils.h"

#include <fmt/format.h>

namespace brumvale {
namespace {

constexpr std::size_t kPartCount = 5;

struct CurrentVersion : engine::System {
    std::optional<Version> version;
};

// Language "ru", prefix "library_" and number 12 give STATIC_URL followed by
// content/xml/ru/library_12.xml.
std::string ContentUrl(std::string_view language, std::string_view prefix, int number) {
    return fmt::format("{}content/xml/{}/{}{}.xml", LoadingGlobals::STATIC_URL, language, prefix, number);
}

} // namespace

// Four parts throw; parts after the fifth are not read.
Version::Version(const std::string& versionStr) : VersionStr(versionStr) {
    const std::vector<std::string> parts = StringUtils::Split(versionStr, '.');
    if (parts.size() < kPartCount) {
        throw std::invalid_argument(fmt::format("Invalid version format ({})", versionStr));
    }
    Loader = ParseInt(parts[0]);
    Client = ParseInt(parts[1]);
    Library = ParseInt(parts[2]);
    Missions = ParseInt(parts[3]);
    Texts = ParseInt(parts[4]);
}

void Version::Initialize(const std::string& versionStr) {
    // The new version is built before the assignment, so a throw leaves the stored one as it was.
    engine::Scene::Get<CurrentVersion>().version = Version(versionStr);
}

const Version* Version::Instance() {
    const CurrentVersion* current = engine::Scene::Find<CurrentVersion>();
    // Points into the optional, so it must not be kept past KillInstance.
    return current && current->version ? &*current->version : nullptr;
}

void Version::KillInstance() {
    engine::Scene::Get<CurrentVersion>().version.reset();
}

std::string Version::GetLibraryUrl(std::string_view language) const {
    return ContentUrl(language, "library_", Library);
}

std::string Version::GetMissionsUrl(std::string_view language) const {
    return ContentUrl(language, "missions_", Missions);
}

std::string Version::GetTextsUrl(std::string_view language) const {
    return ContentUrl(language, "texts_", Texts);
}

} // namespace brumvale
