#pragma once

#include "engine/scene/node.h"
#include "engine/widgets/fwd.h"

#include <string>

namespace brumvale {

/// The loading screen's bar. It follows the reported percentage by one point a frame and never moves back.
/// Some seconds after a report it checks that the machine is online, and offers a restart if it is not.
class ProgressBar : public engine::Component {
public:
    void Build();

    void Show();
    void Hide();
    /// Back to 0, with no caption.
    void Reset();
    void setText(std::string caption);
    void goToPercent(float percent);

    void OnFrame() override;

private:
    engine::Task CheckOnline();

    engine::Handle<engine::Image> _fill;
    engine::Handle<engine::Label> _progressText;
    engine::TaskHandle _anotherCheckOnline;
    float _currentProgress = 0.0f;
    float _targetProgress = 0.0f;
};

} // namespace brumvale
