#pragma once

#include "content/static_id.h"
#include "engine/core/delegate.h"
#include "engine/scene/component.h"
#include "ui/window/window_with_close_button.h"

#include <string>
#include <vector>

namespace brumvale {

namespace engine {
class Animator;
}

/// One short clip that shows a gesture. It plays when it is shown, and tells its window when it has ended.
class AnimatedTutorial : public engine::Component {
public:
    std::string TutorialID;
    engine::Callback OnComplete;
    engine::Handle<engine::Animator> animator;

    void Show();
    void OnAnimationComplete();
};

/// Shows the player how a gesture is made, with a clip for each; the confirm button comes once the clip has
/// been seen to its end.
class AnimatedTutorialWindow : public WindowWithCloseButton {
public:
    static constexpr StaticId MoveObjectTutorial = "MoveObject";

    void Build() override;
    /// Plays the clips of that id alone; with none, the window shows no clip and no confirm button.
    void ShowTutorial(const std::string& tutorialID);
    void OnCurrentTutorialComplete();
    void OnConfirm();
    /// Nothing sets the flag, so the dimmed background never closes it.
    void onFaderClick() override;

private:
    std::vector<engine::Handle<AnimatedTutorial>> _animatedTutorials;
    engine::Handle<engine::Node> _buttonConfirm;
    bool _currentTutorialShown = false;
};

} // namespace brumvale
