/*
 * Turns the clock into a fraction of the day and drives the materials, the objects' lights and the
 * rain from it. The day opens with night, then comes dawn up to NightTimePart, daylight, and dusk
 * in the last stretch. Update sets the phase, carries on a light switch that is spread over
 * several frames, and starts the rain that was decided on at daybreak. SetActive(false) stops this
 * and leaves full daylight.
 */
#include "fieldview/daylight/day_time_controller.h"

#include "content/player/player_list.h"
#include "content/player/player_self.h"
#include "engine/core/random.h"
#include "field/game_field.h"
#include "field/object/game_field_object.h"
#include "fieldview/daylight/materials_manager.h"
#include "fieldview/field_scene.h"
#include "fieldview/view_preferences.h"
#include "fieldview/weather/rainfall_controller.h"
#include "foundation/time/time_manager.h"

#include <cmath>

namespace brumvale {
namespace {

constexpr int kFirstLevelWithNights = 5;
static_assert(DayTimeController::dayTimeNoon == MaterialsManager::kNoon);
constexpr float kDaySeconds = DayTimeController::OneDayDuration;
/// The fraction of the day that dawn takes, and dusk.
constexpr float kTwilight = DayTimeController::ChangeDayNightDuration / kDaySeconds;
constexpr float kLightsSwitchSeconds = DayTimeController::ChangeDayNightDuration / 10;

bool IsNewPlayer() {
    const PlayerList* players = PlayerList::instance();
    // Until the player is known they count as new, so the field stays in daylight.
    return !players || !players->playerSelf() || players->playerSelf()->level < kFirstLevelWithNights;
}

} // namespace

void DayTimeController::Update() {
    if (_disabled) {
        return;
    }
    // The remainder is taken before narrowing to float, which can hold present Unix seconds only
    // in steps of 128.
    const auto seconds = static_cast<float>(std::fmod(TimeManager::Instance().UnixTime(), OneDayDuration));
    if (IsNewPlayer()) {
        CalculateTutorialOffset(seconds);
        // Not worked out from the offset: rounding would flicker between dawn and day.
        _dayTime = NightTimePart;
    } else {
        _dayTime = std::fmod(DayOffset * kDaySeconds + seconds, kDaySeconds) / kDaySeconds;
    }
    ApplyPhase();
    UpdateQueue();
    if (_rainyDay && _dayTime >= _rainStartTime) {
        // Cleared first, so the rain starts once; without a host this day's rain is dropped.
        _rainyDay = false;
        if (FieldSceneHost* host = FieldScene::host()) {
            host->StartRainfall();
        }
    }
}

void DayTimeController::ApplyPhase() {
    if (_dayTime < NightTimePart - kTwilight) {
        SetNight(true);
    } else if (_dayTime < NightTimePart) {
        // The materials' scale runs from 0 at night to dayTimeNoon by day and on to twice that as
        // dusk ends: halfway through dawn gives 0.5 of dayTimeNoon, halfway through dusk 1.5.
        UpdateMaterialsDayTime((_dayTime + kTwilight - NightTimePart) * dayTimeNoon / kTwilight);
    } else if (_dayTime <= 1.0f - kTwilight) {
        SetNight(false);
    } else {
        UpdateMaterialsDayTime(((_dayTime + kTwilight - 1.0f) / kTwilight + 1.0f) * dayTimeNoon);
    }
}

void DayTimeController::CalculateTutorialOffset(float secondsIntoDay) {
    // Makes offset plus clock come to NightTimePart, so the day goes on from there once the player
    // stops being new. Were NightTimePart 0.25 with 0.75 of the day gone, -0.5 would become 0.5,
    // and 0.5 + 0.75 wraps to 0.25.
    DayOffset = NightTimePart - secondsIntoDay / kDaySeconds;
    if (DayOffset < 0.0f) {
        DayOffset += 1.0f;
    }
}

void DayTimeController::SetActive(bool value) {
    // Set before SetNight, so that lights switch at once and no rain is drawn.
    _disabled = !value || !NightModeModuleEnable;
    if (_disabled) {
        SetNight(false);
        // No Update will come to finish a switch that is under way.
        SwitchLightsDownTo(0);
    }
}

void DayTimeController::SetDayTimeAnimationDisabled(bool value) {
    SetActive(!value);
    ViewPreferences::setNightState(!value);
}

void DayTimeController::SetNight(bool night) {
    const float dayTime = night ? 0.0f : dayTimeNoon;
    // Stops here while the phase lasts, so rain is drawn once at daybreak, not on each Update.
    if (_materials.DayTime() == dayTime) {
        return;
    }
    UpdateMaterialsDayTime(dayTime);
    if (!night) {
        DecideOnRain();
    }
}

void DayTimeController::DecideOnRain() {
    _rainyDay = false;
    if (!_disabled && engine::RandomValue() <= rainfallProbability) {
        _rainStartTime =
            RainfallController::CalculateRainStartTime(OneDayDuration, _dayTime, ChangeDayNightDuration);
        _rainyDay = _rainStartTime >= 0.0f;
    }
}

void DayTimeController::UpdateMaterialsDayTime(float dayTime) {
    _materials.SetDayTime(dayTime);
    UpdateLights();
}

void DayTimeController::UpdateLights() {
    FieldSceneHost* host = FieldScene::host();
    if (!_materials.IsNeedUpdateLights() || !host) {
        return;
    }
    _lightsUpdateQueue.clear();
    for (const GameFieldPtr& field : {host->ownField(), host->visitedField()}) {
        if (field) {
            _lightsUpdateQueue.insert(_lightsUpdateQueue.end(), field->getAllObjects().begin(),
                                      field->getAllObjects().end());
        }
    }
    _allObjectsCount = static_cast<int>(_lightsUpdateQueue.size());
    // Shuffles the queue, so the lights change in scattered order; i + 1 lets an entry keep its
    // place.
    for (int i = 1; i < _allObjectsCount; ++i) {
        std::swap(_lightsUpdateQueue[i], _lightsUpdateQueue[engine::RandomRange(0, i + 1)]);
    }
    _lightsUpdateTime = 0.0f;
    if (_disabled) {
        SwitchLightsDownTo(0);
    }
    host->UpdateTransportLights();
}

void DayTimeController::UpdateQueue() {
    if (_lightsUpdateQueue.empty()) {
        return;
    }
    _lightsUpdateTime += engine::Time().delta;
    // Goes by time passed, not by frames: of 40 objects, 30 are left after a quarter of the time
    // and none at the end.
    const float shareLeft = engine::Clamp01(1.0f - _lightsUpdateTime / kLightsSwitchSeconds);
    SwitchLightsDownTo(static_cast<int>(shareLeft * static_cast<float>(_allObjectsCount)));
}

void DayTimeController::SwitchLightsDownTo(int keep) {
    while (std::ssize(_lightsUpdateQueue) > keep) {
        // An object that went away while it was queued locks to null and is skipped.
        const GameFieldObjectPtr object = _lightsUpdateQueue.front().lock();
        _lightsUpdateQueue.pop_front();
        if (object) {
            object->UpdateLights();
        }
    }
}

} // namespace brumvale
