#pragma once

/// The player's two choices about how the field looks. Both are on until switched off, and a change is saved
/// at once. To change one in play, use GameGround::SetVisibleWaterEffects or
/// DayTimeController::SetDayTimeAnimationDisabled, which also apply it.
namespace brumvale::ViewPreferences {

inline constexpr const char* KeyWaves = "waves";
inline constexpr const char* KeyNight = "night_lights";

/// Whether waves, surf and wakes are shown.
bool wavesState();
void setWavesState(bool on);
/// Whether day and night take turns.
bool nightState();
void setNightState(bool on);

} // namespace brumvale::ViewPreferences
