/*
 * Gives the game one place to start sounds and to switch them on or off. The static effect calls
 * go through Effect or EffectOneAtOnce to the single manager, while music and ambience are started
 * on the instance. Each switch is combined with the temporary mute into what can be heard, and
 * that result goes to the groups and out through the toggle signals. OnCreate has to run before
 * the rest, since it builds the groups that the other calls use.
 */
#pragma once

#include "engine/core/signal.h"
#include "foundation/core/singleton.h"
#include "foundation/sound/audio_group.h"

#include <deque>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace brumvale {

/// Plays the game's effects, a rotating playlist with a pause before each track, and one looping ambience,
/// and keeps the player's two switches. What is muted still plays, silently. Clips are named by resource
/// path; a missing one plays nothing.
class AudioManager : public Singleton<AudioManager> {
public:
    // With ten effects playing, the eleventh is skipped, not queued.
    static constexpr int MaxSounds = 10;
    // One place means that a new track is skipped until the old one has ended or been stopped.
    static constexpr int MaxMusic = 1;
    static constexpr int MaxAmbient = 1;
    // Handed to CallAfter by PlayNextMusicAfterPause; PlayNextMusicImmediate does without it.
    static constexpr float PauseBetweenTracks = 120;
    static constexpr const char* StorageKeySound = "sound";
    static constexpr const char* StorageKeyMusic = "music";

    void OnCreate() override;

    // The player's switches, saved at once. Ambience counts as sound.
    bool SoundsEnabled() const { return _soundsEnabled; }
    void SetSoundsEnabled(bool enabled);
    bool MusicEnabled() const { return _musicEnabled; }
    void SetMusicEnabled(bool enabled);

    /// Silences everything without touching the switches.
    bool TemporaryMuteAll() const { return _temporaryMuteAll; }
    // Lifting the mute brings back what the switches say: with music off and sounds on, only the
    // sounds return.
    void SetTemporaryMuteAll(bool mute);

    // What can be heard.
    bool SoundsEnabledFact() const { return !_temporaryMuteAll && _soundsEnabled; }
    // Differs from MusicEnabled while the temporary mute is on, so a settings screen should show
    // the switch and not this.
    bool MusicEnabledFact() const { return !_temporaryMuteAll && _musicEnabled; }
    // Carries SoundsEnabledFact, so a temporary mute sends false although the switch is still on.
    engine::Signal<bool> SoundToggle;
    engine::Signal<bool> MusicToggle;

    void UpdateSoundsState();
    void UpdateMusicState();
    // Reads both switches from storage again and applies them; the temporary mute stays as it is.
    void RestoreSavedState();

    // Touches the list only. The current track plays on, and with the list still empty at its end
    // no other follows.
    void ClearPlaylist() { _playList.clear(); }
    // Goes behind the track played last, which waits at the back, so the new path is heard after
    // all the others in the list.
    void AddToPlaylist(std::string path) { _playList.push_back(std::move(path)); }
    // Heard from the next change of track on; call PlayNextMusicImmediate to switch at once.
    void SetPlaylist(const std::vector<std::string>& paths) { _playList.assign(paths.begin(), paths.end()); }
    // Stops the current track before the pause begins, so calling it in the middle of a track
    // brings silence first.
    void PlayNextMusicAfterPause();
    void PlayNextMusicImmediate();
    // Leaves the playlist as it is. When the track ends, the playlist goes on after the usual
    // pause.
    void PlayMusic(const std::string& path);
    /// Also ends the wait for the next track.
    void StopAllMusic();
    // Leaves a track that is already playing alone, and the playlist then goes on when that track
    // ends.
    void StopPlayNextTask() { _playNextTask.Stop(); }

    engine::AudioClipPtr GetClip(const std::string& path);
    void PlaySound(const std::string& path);
    /// Nothing while the same clip is playing.
    void PlaySoundOneAtOnce(const std::string& path);
    // Skipped while another ambience is playing. To change it, call StopAllSounds first, which
    // also cuts the effects.
    void PlayAmbient(const std::string& path);
    /// Effects and ambience.
    void StopAllSounds();

    // The effects
    static void PlayClick() { Effect("sfx_click"); }
    static void PlaySpeedUp() { Effect("sfx_speedup"); }
    static void PlayBuyExtension() { Effect("sfx_speedup"); }
    static void PlayStartProduction() { Effect("sfx_prod_start"); }
    static void PlayStartUpgrade() { Effect("sfx_start_upgrade"); }
    static void PlayGrandOpen() { Effect("sfx_grand_open"); }
    static void PlayEngineStartPetrol() { Effect("sfx_car_start_petrol"); }
    static void PlayEngineStopPetrol() { Effect("sfx_car_stop_petrol"); }
    static void PlayEngineStartDiesel() { Effect("sfx_car_start_diesel"); }
    static void PlayEngineStopDiesel() { Effect("sfx_car_stop_diesel"); }
    static void PlayEngineYacht() { Effect("sfx_yacht"); }
    static void PlayEngineFishboat() { Effect("sfx_fishboat"); }
    static void PlayEngineScienceboat() { Effect("sfx_scienceboat"); }
    static void PlayEngineCruiseliner() { Effect("sfx_cruiseliner"); }
    static void PlayEngineHelicopter() { Effect("sfx_helicopter"); }
    static void PlayEngineHelicopterOff() { Effect("sfx_helicopter_off"); }
    static void PlayCarBuy() { Effect("sfx_new_car"); }
    static void PlayCarFueling() { Effect("sfx_fuel_up"); }
    static void PlayCarLoading() { Effect("sfx_load_up"); }
    static void PlayCarCollectReward() { Effect("sfx_collect_car"); }
    static void PlayClickHouse() { Effect("sfx_house_click"); }
    static void PlayClickIndustry() { Effect("sfx_industry_click"); }
    static void PlayClickCrop() { Effect("sfx_industry_click"); }
    static void PlayHarvestCrop() { Effect("sfx_take_crops"); }
    static void PlayCollectBuildingBonus() { Effect("sfx_bonustake_start"); }
    static void PlayLevelUp() { Effect("sfx_level_up"); }
    static void PlayCoinOut() { Effect("sfx_coins_out"); }
    static void PlayCoinTake() { Effect("sfx_coins_take"); }
    static void PlayCollectOther() { Effect("sfx_collect_other"); }
    static void PlayBonusOut() { Effect("sfx_bonus_out"); }
    static void PlayBonusTake() { Effect("sfx_bonus_take"); }
    static void PlayPlaceObject() { Effect("sfx_add_object"); }
    // One at a time, so that laying many pieces in a row neither stacks the sound nor uses up the
    // places of other effects.
    static void PlayPlaceRoad() { EffectOneAtOnce("sfx_add_road"); }
    static void PlayPlaceCrops() { Effect("sfx_add_crops"); }
    static void PlayStartBuild() { EffectOneAtOnce("sfx_start_build"); }
    static void PlayNewMission() { Effect("sfx_new_mission"); }
    static void PlayMissionComplete() { Effect("sfx_mission_complete"); }
    static void PlayBuyOil() { Effect("sfx_buy_oil"); }
    static void PlayBuyCoins() { Effect("sfx_buy_cash"); }
    static void PlayBuyMoney() { Effect("sfx_buy_cash"); }
    static void PlayWrongAction();
    static void PlayDestroyObject() { Effect("sfx_remove_obj"); }
    static void PlayFaFa() { EffectOneAtOnce("sfx_fafa"); }
    static void PlayFortuneWheelSpin() { EffectOneAtOnce("sfx_fortune_wheel_spin"); }
    static void PlayFortuneWheelTick() { EffectOneAtOnce("sfx_fortune_wheel_tick"); }
    /// Windows open and close in silence.
    static void PlayWindowIn() {}
    static void PlayWindowOut() {}

private:
    // Takes a bare clip name and puts the effects folder in front; PlaySound on the instance
    // expects the full path.
    static void Effect(const char* name);
    static void EffectOneAtOnce(const char* name);

    void OnAmbientEnded(AudioItem& item);

    bool _soundsEnabled = true;
    bool _musicEnabled = true;
    bool _temporaryMuteAll = false;
    // Nothing is removed from here, so a clip stays loaded as long as the manager lives.
    std::unordered_map<std::string, engine::AudioClipPtr> _audioClips;
    // Optional because a group needs the manager's node, so the groups are built in OnCreate and
    // not in a constructor. Until then they are empty and must not be dereferenced.
    std::optional<AudioGroup> _audioGroup;
    std::optional<AudioGroup> _musicGroup;
    std::optional<AudioGroup> _ambientGroup;
    // The front is the next track and the back is the one taken last.
    std::deque<std::string> _playList;
    // The pending wait for the next track, kept so that it can be cancelled.
    engine::TaskHandle _playNextTask;
};

} // namespace brumvale
