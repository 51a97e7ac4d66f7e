/*
 * Loads the settings from a JSON file, first writing one with the defaults if none exists. The
 * tables kKeys and kFlags tie each JSON name to a member of Settings, and both the writer and the
 * parser go by them, so one row serves both directions. The inner functions throw short reasons,
 * and LoadSettings puts the file's name in front of them.
 */
#include "app/settings_file.h"

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "foundation/util/json.h"

namespace brumvale {
namespace {

using services::Settings;

enum class Kind { Text, Link, Host };

struct Key {
    std::string_view name;
    // A pointer to a member, so one row can read the defaults and also fill a new Settings object.
    std::string Settings::*value;
    Kind kind;
};

constexpr Key kKeys[] = {{"api_host_fb", &Settings::apiHostFb, Kind::Host},
                         {"api_host_other", &Settings::apiHostOther, Kind::Host},
                         {"content_host", &Settings::contentHost, Kind::Host},
                         {"web_host", &Settings::webHost, Kind::Host},
                         {"share_picture_host", &Settings::sharePictureHost, Kind::Host},
                         {"connectivity_check_url", &Settings::connectivityCheckUrl, Kind::Link},
                         {"geolocation_url", &Settings::geolocationUrl, Kind::Link},
                         {"trusted_certificates", &Settings::trustedCertificates, Kind::Text},
                         {"fb_group_url", &Settings::fbGroupUrl, Kind::Link},
                         {"fb_app_url", &Settings::fbAppUrl, Kind::Link},
                         {"ok_group_url", &Settings::okGroupUrl, Kind::Link},
                         {"ok_app_url", &Settings::okAppUrl, Kind::Link},
                         {"help_page_url", &Settings::helpPageUrl, Kind::Link},
                         {"support_address", &Settings::supportAddress, Kind::Text},
                         {"game_title", &Settings::gameTitle, Kind::Text},
                         {"store_package_id", &Settings::storePackageId, Kind::Text},
                         {"attribution_key", &Settings::attributionKey, Kind::Text},
                         {"push_app_id", &Settings::pushAppId, Kind::Text},
                         {"ads_app_id", &Settings::adsAppId, Kind::Text},
                         {"ads_oil_refill_unit_id", &Settings::adsOilRefillUnitId, Kind::Text},
                         {"ads_get_booster_unit_id", &Settings::adsGetBoosterUnitId, Kind::Text},
                         {"fb_app_id", &Settings::fbAppId, Kind::Text},
                         {"store_receipt_key", &Settings::storeReceiptKey, Kind::Text},
                         {"sign_in_key", &Settings::signInKey, Kind::Text},
                         {"demo_account", &Settings::demoAccount, Kind::Text}};

/// A setting that is on or off.
struct Flag {
    std::string_view name;
    bool Settings::*value;
};

constexpr Flag kFlags[] = {{"demo_failures", &Settings::demoFailures}};

// The values come from a default Settings object, so the file cannot drift from the defaults in
// the code.
void WriteDefaults(const std::filesystem::path& file) {
    const Settings defaults;
    Json json = Json::object();
    for (const Key& key : kKeys) {
        json[key.name] = defaults.*key.value;
    }
    for (const Flag& flag : kFlags) {
        json[flag.name] = defaults.*flag.value;
    }
    // Written as a private file, because it is also where the receipt and sign-in keys are kept.
    if (!engine::WritePrivateFile(file, json.dump(4) + '\n')) {
        throw std::runtime_error("it cannot be written");
    }
}

std::string ReadValue(const Key& key, const Json& value) {
    if (!value.is_string()) {
        throw std::runtime_error(fmt::format("\"{}\" must be a text", key.name));
    }
    std::string text = value.get<std::string>();
    if (key.kind == Kind::Host && text.ends_with('/')) {
        text.pop_back();
    }
    if (key.kind != Kind::Text && !text.empty() && !text.starts_with("https://")) {
        throw std::runtime_error(fmt::format("\"{}\" must be empty or begin with https://", key.name));
    }
    return text;
}

Settings Parse(const std::string& text) {
    const Json json = Json::parse(text);
    if (!json.is_object()) {
        throw std::runtime_error("it must hold one JSON object");
    }
    Settings settings;
    for (const auto& [name, value] : json.items()) {
        // Flags are looked up first, and the loop moves on after a match, since a flag's name is
        // not in kKeys and would be reported there as unknown.
        if (const Flag* flag = std::ranges::find(kFlags, name, &Flag::name); flag != std::end(kFlags)) {
            if (!value.is_boolean()) {
                throw std::runtime_error(fmt::format("\"{}\" must be true or false", name));
            }
            settings.*flag->value = value.get<bool>();
            continue;
        }
        const Key* key = std::ranges::find(kKeys, name, &Key::name);
        if (key == std::end(kKeys)) {
            // Dumping the name as JSON quotes it and escapes line breaks, so the message stays on
            // one line.
            throw std::runtime_error(fmt::format("there is no setting {}", Json(name).dump()));
        }
        settings.*key->value = ReadValue(*key, value);
    }
    return settings;
}

Settings ReadOrCreate(const std::filesystem::path& file) {
    if (!std::filesystem::exists(file)) {
        // The new file is then read like any other, so the defaults pass through the same checks.
        WriteDefaults(file);
    }
    const std::optional<std::string> text = engine::ReadFile(file);
    if (!text) {
        throw std::runtime_error("it cannot be read");
    }
    try {
        return Parse(*text);
    } catch (const Json::parse_error& error) {
        // The parser's own message quotes the file, which may hold keys.
        const std::string_view before = std::string_view(*text).substr(0, error.byte - 1);
        throw std::runtime_error(
            fmt::format("line {} is not valid JSON", std::ranges::count(before, '\n') + 1));
    }
}

} // namespace

Settings LoadSettings(const std::filesystem::path& file) {
    try {
        return ReadOrCreate(file);
    } catch (const std::exception& error) {
        // Also wraps failures to write or read the file, so the caller has a single type of
        // exception to expect.
        throw std::runtime_error(
            fmt::format("The settings file {} cannot be used: {}", file.string(), error.what()));
    }
}

} // namespace brumvale
