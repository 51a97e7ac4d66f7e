/*
 * Plays clips through a limited number of players and reuses the players. An item moves from the
 * idle list of its clip to _playing and back again when it ends or is stopped. An item finds its
 * own end by polling the source each frame, and its signal leads to the group's.
 */
#include "foundation/sound/audio_group.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/node.h"
#include "foundation/util/collections_utils.h"

namespace brumvale {

void AudioItem::Play() {
    node().SetActive(true);
    Source().SetClip(_audioClip);
    Source().Play();
}

void AudioItem::Stop() {
    Source().Stop();
    node().SetActive(false);
}

bool AudioItem::Mute() const {
    return Source().muted();
}

void AudioItem::SetMute(bool mute) {
    Source().SetMuted(mute);
}

void AudioItem::OnFrame() {
    if (!Source().playing()) {
        // Deactivated before the signal, because a listener may start this same item again at
        // once, and a later SetActive(false) would switch it off.
        node().SetActive(false);
        Complete.Emit(*this);
    }
}

engine::AudioSource& AudioItem::Source() const {
    return node().GetOrAdd<engine::AudioSource>();
}

AudioGroup::AudioGroup(std::string groupName, engine::Node& parent, int maxCount)
    : _groupName(std::move(groupName)), _parent(parent), _maxCount(maxCount) {}

void AudioGroup::Play(const engine::AudioClipPtr& clip) {
    if (!clip) {
        return;
    }
    if (std::ssize(_playing) >= _maxCount) {
        engine::LogWarning("Too many playing sounds in the group. Skip.");
        return;
    }
    AudioItem& item = GetItem(clip);
    _playing.emplace_back(item);
    // SetMute on the group reaches only the playing items, so one from the cache may still have an
    // old setting.
    item.SetMute(_mute);
    item.Play();
}

void AudioGroup::PlayOneAtOnce(const engine::AudioClipPtr& clip) {
    if (std::ranges::none_of(_playing, [&](const auto& item) { return item->clip() == clip; })) {
        Play(clip);
    }
}

void AudioGroup::StopAll() {
    // The list is emptied before the first item is stopped, so the loop runs over a detached copy.
    for (const engine::Handle<AudioItem>& item : std::exchange(_playing, {})) {
        item->Stop();
        ReturnToCache(*item);
    }
}

void AudioGroup::SetMute(bool mute) {
    _mute = mute;
    for (const engine::Handle<AudioItem>& item : _playing) {
        item->SetMute(mute);
    }
}

AudioItem& AudioGroup::GetItem(const engine::AudioClipPtr& clip) {
    Items& idle = _caches[clip];
    // Idle players are kept by clip, so a reused one already holds the right clip.
    return idle.empty() ? CreateSoundObject(clip) : *CollectionsUtils::Shift(idle);
}

AudioItem& AudioGroup::CreateSoundObject(const engine::AudioClipPtr& clip) {
    AudioItem& item = _parent->AddChild(_groupName + " (" + clip->name() + ")").Add<AudioItem>(clip);
    // Connected once, at creation; a reused item must not be connected again, or its end would be
    // handled twice.
    item.Complete.Add({this, &AudioGroup::OnItemComplete});
    return item;
}

void AudioGroup::ReturnToCache(AudioItem& item) {
    _caches[item.clip()].emplace_back(item);
}

void AudioGroup::OnItemComplete(AudioItem& item) {
    // The place is freed before Complete goes out, so a listener can play again even in a group
    // with a maximum of 1.
    CollectionsUtils::RemoveFirst(_playing, &item);
    ReturnToCache(item);
    Complete.Emit(item);
}

} // namespace brumvale
