/*
 * Keeps two on/off choices as the text "True" or "False" in the engine's preferences, through one
 * shared reader and one shared writer.
 */
#include "fieldview/view_preferences.h"

#include "engine/platform/preferences.h"
#include "foundation/util/string_utils.h"

namespace brumvale::ViewPreferences {
namespace {

// A missing key counts as on. Case does not matter, so "TRUE" is on too, and other text is off.
bool Read(const char* key) {
    return StringUtils::ToLower(engine::Scene::Get<engine::Preferences>().GetString(key, "True")) == "true";
}

void Write(const char* key, bool on) {
    auto& preferences = engine::Scene::Get<engine::Preferences>();
    preferences.SetString(key, on ? "True" : "False");
    preferences.Save();
}

} // namespace

bool wavesState() {
    return Read(KeyWaves);
}

void setWavesState(bool on) {
    Write(KeyWaves, on);
}

bool nightState() {
    return Read(KeyNight);
}

void setNightState(bool on) {
    Write(KeyNight, on);
}

} // namespace brumvale::ViewPreferences
