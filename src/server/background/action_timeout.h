#pragma once

#include "foundation/actions/action.h"

namespace brumvale {

/// Waits for some seconds of real time, then calls back.
class ActionTimeout final : public Action {
public:
    ActionTimeout(float time, engine::Callback callback) : _time(time), _callback(std::move(callback)) {}

    void onActionStart() override;
    void onActionUpdate() override;
    void onActionFinish() override { _callback(); }

private:
    double _timeSt = 0;
    float _time;
    engine::Callback _callback;
};

} // namespace brumvale
