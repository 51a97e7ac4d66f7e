#pragma once

#include "engine/render/pixels.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace brumvale::engine {

class Input;
class Painter;
class Window;

struct EngineOptions {
    std::string title;
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    /// No window, no sound device and no link opened. Time passes only by Step, input comes only through
    /// input(), and the graphics driver is not touched until something is drawn.
    bool offscreen = false;
    /// Holds all of the player's files. When empty they go to the user's own folders; offscreen, nothing is
    /// kept.
    std::filesystem::path home;
    /// Unless given, these come from the machine; offscreen they are 1 and 0, so that runs repeat.
    std::optional<std::uint32_t> randomSeed;
    std::optional<double> unixAtStart;
};

/// Owns the scene and the window, and connects the two. One exists at a time.
class Engine {
public:
    /// Throws, with one line that a player can act on, when the window cannot be opened.
    explicit Engine(const EngineOptions& options);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    Scene& scene() { return _scene; }
    /// What is fed in here is delivered by the next frame.
    Input& input();

    /// Plays in real time, at 60 frames a second, until the window is closed or the scene asks to quit;
    /// then announces the quit.
    void Run();
    /// Runs frames at once, without drawing.
    void Step(int frames = 1);

    /// Draws the scene as it is: into the window or, offscreen, into a hidden picture.
    void Draw();
    /// Draws the scene as it is and reads the picture back.
    Pixels Capture();
    /// The same, but drawn whole into a picture of its own, which leaves the kept picture as it is: what
    /// Capture gives should be the same, pixel for pixel.
    Pixels CaptureWhole();
    /// Whether a drawing paints only what changed since the last one, over the picture kept from it, where
    /// the window keeps its picture; otherwise every drawing paints the whole picture. On by default.
    void SetPaintChangesOnly(bool changesOnly) { _paintChangesOnly = changesOnly; }
    /// Saves Capture's picture as a PNG; throws when the file cannot be written.
    void Screenshot(const std::filesystem::path& file);
    /// Of the last drawing.
    const DrawStats& stats() const { return _stats; }

private:
    void InstallSystems(const EngineOptions& options);
    /// A frame that is drawn, onscreen or off, reads ahead the atlas pages that are not loaded yet.
    /// Returns where the picture changed.
    std::vector<Rect> Paint(bool hidden, bool readAhead, bool kept);

    bool _offscreen;
    double _createdAt;
    std::unique_ptr<Window> _window;
    std::unique_ptr<Painter> _painter;
    Scene _scene;
    std::unique_ptr<Batcher> _batcher;
    DrawStats _stats;
    bool _paintChangesOnly = true;
};

} // namespace brumvale::engine
