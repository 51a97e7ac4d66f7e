#pragma once

#include "field/fwd.h"
#include "missions/fwd.h"
#include "windows/messages/question_window.h"

namespace brumvale {

/// Asks before a field object is destroyed for good, or put in the warehouse.
class DestroyConfirmWindow : public QuestionWindow {
public:
    enum class ModeEnum { Destroy, MoveToWarehouse };

    void Build() override;
    void Initialize(const GameFieldObjectPtr& object, ModeEnum mode);

    /// Does nothing once the object has gone.
    void OnConfirmClick();
    void OnCancelClick() { OnCloseClick(); }

    /// Whenever the tutorial allows it.
    bool CanClose() const override;
    void afterWindowShown() override;

private:
    void PointAtBuildExit();

    std::weak_ptr<GameFieldObject> _gameFieldObject;
    ModeEnum _mode = ModeEnum::Destroy;
    /// Of the tutorial step that goes on after the confirmation.
    engine::Handle<MissionRequirement> _pendingRequirement;
};

} // namespace brumvale
