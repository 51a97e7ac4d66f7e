#pragma once

#include "engine/scene/node.h"
#include "engine/widgets/fwd.h"
#include "ui/startup/progress_bar.h"

namespace brumvale {

/// Covers the game while it starts, while a field loads and during a session reset. Its texts are the
/// built-in ones, since it is up before any have been downloaded.
class LoadingScreen : public engine::Component {
public:
    void Build();

    void ShowScreen();
    void HideScreen();
    /// Covers the game with an empty bar that says that it is loading, as while a field loads.
    void ShowLoading();
    /// Takes the screen and its bar away.
    void HideLoading();
    bool shown() const { return node().activeSelf(); }

    /// The line that says that there is no network.
    void ShowWarning();
    void HideWarning();

    ProgressBar& GetProgressBar() const { return *_progressBar; }

private:
    engine::Handle<ProgressBar> _progressBar;
    engine::Handle<engine::Node> _warning;
};

} // namespace brumvale
