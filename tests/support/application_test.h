#pragma once

#include "app/application.h"
#include "engine/http/http.h"
#include "engine/input/input.h"
#include "engine/platform/files.h"
#include "engine/widgets/label.h"
#include "support/log_guard.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <ranges>

namespace brumvale {

/// The whole game on an offscreen engine, against the real local server, in a home of its own.
class ApplicationTest : public testing::Test {
protected:
    /// Quits the running game, if there is one, and starts it anew in the same home.
    void Start() {
        app.reset();
        app.emplace(options);
    }

    /// From an empty home to the farm, as a guest.
    void StartAsNewGuest() {
        Start();
        Tap("GuestButton");
        Tap("AgreeButton");
        WaitForFarm();
    }

    void Step(int frames = 1) {
        constexpr float kLongestReplySeconds = 10.0f;
        for (int frame = 0; frame < frames; ++frame) {
            engine::Scene::Get<engine::Http>().WaitForReplies(kLongestReplySeconds);
            app->engine().Step();
        }
    }

    /// Returns the frames that it took; throws when the wait is in vain.
    int WaitUntil(std::string_view what, const std::function<bool()>& condition) {
        constexpr int kMostFrames = 900;
        for (int frame = 0; frame < kMostFrames; ++frame) {
            if (condition()) {
                return frame;
            }
            Step();
        }
        throw std::runtime_error("Waited in vain for " + std::string(what));
    }

    int WaitForFarm() {
        return WaitUntil("the farm", [this] { return app->playing(); });
    }

    /// The active node of that name, or null. "Window/Button" is the first Button below the first Window.
    engine::Node* Shown(std::string_view path) {
        const engine::Node* below = &app->engine().scene().root();
        engine::Node* found = nullptr;
        for (const auto part : std::views::split(path, '/')) {
            found = below->FindByName(std::string_view(part.begin(), part.end()), engine::Search::ActiveOnly);
            if (!found) {
                return nullptr;
            }
            below = found;
        }
        return found;
    }

    /// Also lets it finish appearing.
    engine::Node& WaitFor(std::string_view name) {
        constexpr int kAppearingFrames = 30;
        WaitUntil(name, [&] { return Shown(name) != nullptr; });
        Step(kAppearingFrames);
        return *engine::Handle(Shown(name));
    }

    void Tap(std::string_view name) {
        const engine::Vec2 point = engine::Widget::Of(WaitFor(name)).ScreenRect().center();
        app->engine().input().PressMouse(point);
        Step();
        app->engine().input().ReleaseMouse(point);
        Step();
    }

    /// All that can be read on the node, run together.
    static std::string TextOf(const engine::Node& node) {
        std::string text;
        for (const engine::Label* label : node.GetAllBelow<engine::Label>(engine::Search::ActiveOnly)) {
            text += label->PlainText() + '\n';
        }
        return text;
    }

    /// Saves "<name>.png" if BRUMVALE_SHOTS names a folder.
    void Shot(const std::string& name) {
        if (const char* folder = std::getenv("BRUMVALE_SHOTS")) {
            app->engine().Screenshot(std::filesystem::path(folder) / (name + ".png"));
        }
    }

    LogGuard log;
    engine::TemporaryFolder homeFolder;
    ApplicationOptions options{.engine = {.offscreen = true, .home = homeFolder.path()}};
    std::optional<Application> app;
};

} // namespace brumvale
