/*
 * Routes effects, music and ambience to three audio groups and keeps their muting in step with the
 * saved switches. A path becomes a clip through a cache and then goes to its group. The end of a
 * music track starts the pause before the next one, while the end of the ambience starts the same
 * clip again.
 */
#include "foundation/sound/audio_manager.h"

#include "foundation/storage/local_storage.h"
#include "foundation/util/collections_utils.h"
#include "foundation/util/string_utils.h"

namespace brumvale {
namespace {

constexpr const char* kEffectsFolder = "Audio/sounds/";

void SaveSwitch(const char* key, bool on) {
    LocalStorage::SetString(key, on ? "true" : "false");
    LocalStorage::Save();
}

// A switch that was never saved counts as on; a saved text other than "true", in whatever case,
// counts as off.
bool SavedSwitch(const char* key) {
    return StringUtils::ToLower(LocalStorage::GetString(key, "true")) == "true";
}

} // namespace

void AudioManager::OnCreate() {
    _audioGroup.emplace("Sound", node(), MaxSounds);
    _musicGroup.emplace("Music", node(), MaxMusic);
    _ambientGroup.emplace("Ambient", node(), MaxAmbient);
    _musicGroup->Complete.Add({this, &AudioManager::PlayNextMusicAfterPause});
    _ambientGroup->Complete.Add({this, &AudioManager::OnAmbientEnded});
    // Comes last, because it mutes the groups and they must exist by then.
    RestoreSavedState();
}

void AudioManager::SetSoundsEnabled(bool enabled) {
    _soundsEnabled = enabled;
    SaveSwitch(StorageKeySound, enabled);
    UpdateSoundsState();
}

void AudioManager::SetMusicEnabled(bool enabled) {
    _musicEnabled = enabled;
    SaveSwitch(StorageKeyMusic, enabled);
    UpdateMusicState();
}

void AudioManager::SetTemporaryMuteAll(bool mute) {
    // Not written to storage, so the next start does not remember it.
    _temporaryMuteAll = mute;
    UpdateSoundsState();
    UpdateMusicState();
}

void AudioManager::UpdateSoundsState() {
    _audioGroup->SetMute(!SoundsEnabledFact());
    _ambientGroup->SetMute(!SoundsEnabledFact());
    // Sent on every update, even when the value is the same as before.
    SoundToggle.Emit(SoundsEnabledFact());
}

void AudioManager::UpdateMusicState() {
    _musicGroup->SetMute(!MusicEnabledFact());
    MusicToggle.Emit(MusicEnabledFact());
}

void AudioManager::RestoreSavedState() {
    _soundsEnabled = SavedSwitch(StorageKeySound);
    _musicEnabled = SavedSwitch(StorageKeyMusic);
    UpdateSoundsState();
    UpdateMusicState();
}

void AudioManager::PlayNextMusicAfterPause() {
    // Also cancels a wait already running, so repeated calls leave one pending track and start the
    // pause afresh.
    StopAllMusic();
    _playNextTask = CallAfter(PauseBetweenTracks, {this, &AudioManager::PlayNextMusicImmediate});
}

void AudioManager::PlayNextMusicImmediate() {
    StopAllMusic();
    if (!_playList.empty()) {
        // The track moves from the front to the back before it plays: a, b, c becomes b, c, a and
        // a is heard. A list of one repeats its track.
        _playList.push_back(CollectionsUtils::Shift(_playList));
        PlayMusic(_playList.back());
    }
}

void AudioManager::PlayMusic(const std::string& path) {
    _musicGroup->Play(GetClip(path));
}

void AudioManager::StopAllMusic() {
    StopPlayNextTask();
    _musicGroup->StopAll();
}

engine::AudioClipPtr AudioManager::GetClip(const std::string& path) {
    // One lookup both finds and reserves the entry. Whatever Load returns is kept, null included,
    // so a missing clip is not looked for again.
    const auto [entry, isNew] = _audioClips.try_emplace(path);
    if (isNew) {
        entry->second = engine::AudioClip::Load(path);
    }
    return entry->second;
}

void AudioManager::PlaySound(const std::string& path) {
    _audioGroup->Play(GetClip(path));
}

void AudioManager::PlaySoundOneAtOnce(const std::string& path) {
    _audioGroup->PlayOneAtOnce(GetClip(path));
}

void AudioManager::PlayAmbient(const std::string& path) {
    _ambientGroup->Play(GetClip(path));
}

void AudioManager::StopAllSounds() {
    // StopAll raises no Complete, so the ambience is not restarted by OnAmbientEnded.
    _audioGroup->StopAll();
    _ambientGroup->StopAll();
}

void AudioManager::PlayWrongAction() {
    engine::LogWarning("Wrong action sound");
    Effect("sfx_no");
}

void AudioManager::Effect(const char* name) {
    // Without a manager the effect is dropped silently, so callers need no check of their own.
    if (AudioManager* manager = TryInstance()) {
        manager->PlaySound(std::string(kEffectsFolder) + name);
    }
}

void AudioManager::EffectOneAtOnce(const char* name) {
    if (AudioManager* manager = TryInstance()) {
        manager->PlaySoundOneAtOnce(std::string(kEffectsFolder) + name);
    }
}

void AudioManager::OnAmbientEnded(AudioItem& item) {
    // The group has already freed the item's place and put it in the cache, so the same player is
    // used again.
    _ambientGroup->Play(item.clip());
}

} // namespace brumvale
