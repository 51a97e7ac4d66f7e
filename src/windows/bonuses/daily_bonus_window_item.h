#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/fwd.h"
#include "ui/fwd.h"

#include <string>

namespace brumvale {

/// The card of one day of the daily bonus, with that day's gift.
class DailyBonusWindowItem : public engine::Component {
public:
    enum class StateEnum { NotReceived, Current, Received };

    /// Empty for a day that has no card.
    static std::string GetDayText(int index);

    void Build();
    /// From 0.
    void SetDay(int index);
    /// Days from today: negative for one that is past.
    int RelativeDay() const { return _relativeDay; }
    void SetRelativeDay(int relativeDay);
    void SetState(StateEnum state);

private:
    engine::Handle<engine::Label> _dayText;
    engine::Handle<engine::Label> _commentText;
    engine::Handle<engine::Node> _gift;
    engine::Handle<engine::Node> _rays;
    engine::Handle<engine::Node> _tick;
    int _relativeDay = 0;
};

} // namespace brumvale
