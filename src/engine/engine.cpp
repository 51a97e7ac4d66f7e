/*
 * Ties the scene to the machine: it installs the device's systems, steps the scene as real time
 * passes and paints what the renderer records. Run asks the pacer how many steps are due, takes
 * them and then draws at most once. Drawing and capturing both go through Paint, which creates
 * what it lacks on first use and fills in the statistics. An offscreen engine can be stepped by
 * hand without ever making a window.
 */
#include "engine/engine.h"

#include "engine/audio/audio_output.h"
#include "engine/input/input.h"
#include "engine/platform/preferences.h"
#include "engine/platform/system.h"
#include "engine/render/atlas.h"
#include "engine/render/batcher.h"
#include "engine/render/camera.h"
#include "engine/render/gl/painter.h"
#include "engine/render/screen.h"
#include "engine/text/glyph_atlas.h"
#include "engine/window/draw_rate.h"
#include "engine/window/frame_pacer.h"
#include "engine/window/window.h"

#include <malloc.h>

#include <chrono>
#include <ctime>
#include <random>
#include <thread>

namespace brumvale::engine {
namespace {

using FloatSeconds = std::chrono::duration<double>;

// With glibc, blocks from 1 MiB up generally get a mapping of their own, which goes back to the
// system as soon as they are freed.
constexpr int kLargeBlockBytes = 1 << 20;
/// Enough for what a software driver takes and gives back in drawing a frame.
constexpr int kKeptFreeBytes = 4 << 20;
constexpr const char* kPreferencesFile = "preferences.json";

/// Unlike the standard steady clock, this one goes on while the machine sleeps.
double SecondsSinceBoot() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return FloatSeconds(std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec)).count();
}

double UnixNow() {
    return FloatSeconds(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::unique_ptr<Window> WindowFor(const EngineOptions& options) {
    if (options.offscreen) {
        return nullptr;
    }
    return std::make_unique<Window>(
        Window::Options{options.title, options.width, options.height, options.fullscreen});
}

} // namespace

// The initialiser of `_scene` reads `_offscreen`, so the class must declare `_offscreen` first:
// members are initialised in the order of their declaration. Unless told otherwise, an offscreen
// engine takes seed 1 and Unix time 0, so that its runs repeat.
Engine::Engine(const EngineOptions& options)
    : _offscreen(options.offscreen), _createdAt(SecondsSinceBoot()), _window(WindowFor(options)),
      _scene(options.randomSeed.value_or(_offscreen ? 1 : std::random_device()()),
             options.unixAtStart.value_or(_offscreen ? 0.0 : UnixNow())),
      _batcher(std::make_unique<Batcher>(Vec2(0.0f))) {
    // Left to itself, the allocator learns to keep freed blocks as large as a decoded atlas page.
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
    // Nor does it give back the memory that a software driver takes and frees in each frame, which it would
    // fault in again, page by page, in the next.
    mallopt(M_TRIM_THRESHOLD, kKeptFreeBytes);
    InstallSystems(options);
}

Engine::~Engine() = default;

void Engine::InstallSystems(const EngineOptions& options) {
    // Offscreen, folders and preferences exist only if a home was given. The device comes first,
    // because the preferences file lies in its data folder.
    if (!_offscreen || !options.home.empty()) {
        Device& device =
            _scene.Install<Device>(UserFolders::Locate(options.home), _offscreen ? "en" : SystemLanguage());
        _scene.Install<Preferences>(device.folders().data / kPreferencesFile);
    }
    if (_offscreen) {
        Screen::Get().Resize(options.width, options.height);
        return;
    }
    Scene::Get<Device>().SetUrlOpener(&OpenInBrowser);
    Scene::Get<AudioOutput>().Open();
    _window->Fit(Screen::Get());
    Screen::Get().sizeRequested.Add([this](int width, int height) { _window->SetSize(width, height); });
}

Input& Engine::input() {
    return Scene::Get<Input>();
}

void Engine::Run() {
    // Only what the scene's clock has not counted yet is skipped: 3 seconds after creation, with
    // 0.5 on the clock, it skips 2.5.
    const double start = SecondsSinceBoot();
    // The time that setting up took has passed for the scene's clock too.
    _scene.SkipRealTime(std::max(start - _createdAt - _scene.clock().real, 0.0));
    FramePacer pacer(start);
    DrawRate& rate = Scene::Get<DrawRate>();
    double drawnAt = start;
    while (!_scene.quitRequested()) {
        std::this_thread::sleep_for(FloatSeconds(pacer.SecondsToWait(SecondsSinceBoot())));
        // Pumped after the sleep, so that events which arrived during it are handled before the
        // steps below.
        if (!_offscreen) {
            _window->PumpEvents();
        }
        const FramePacer::Due due = pacer.Take(SecondsSinceBoot());
        _scene.SkipRealTime(due.skippedSeconds);
        // Several steps may be due after a delay. A quit requested in one of them drops the rest.
        for (int frame = 0; frame < due.frames && !_scene.quitRequested(); ++frame) {
            _scene.Step();
        }
        const double now = SecondsSinceBoot();
        // Drawing can only happen when the loop comes round, so half a frame of slack keeps a
        // slightly early round from waiting for another. With frames of 1/60 s and a target of 30,
        // a draw is early within 25 ms of the last one, not 33.3. A target of 0 sets no limit.
        const bool early = rate.target > 0 && now - drawnAt < 1.0 / rate.target - kFrameSeconds / 2;
        if (due.frames > 0 && !early && !_offscreen && !_window->minimised()) {
            Draw();
            // The exchange hands back the previous time while storing the new one, so listeners
            // get the seconds between the two draws.
            rate.Drawn.Emit(static_cast<float>(now - std::exchange(drawnAt, now)));
        }
    }
    _scene.AnnounceQuit();
}

// Takes exactly this many steps, whatever the real time, and goes on even after a quit request.
void Engine::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        _scene.Step();
    }
}

void Engine::Draw() {
    // Painting only the changes needs the previous picture still in place, which a visible window
    // has to confirm.
    const bool kept = _paintChangesOnly && (_offscreen || _window->keepsPicture());
    const std::vector<Rect> changed = Paint(_offscreen, true, kept);
    if (!_offscreen) {
        _window->Present(changed);
    }
}

Pixels Engine::Capture() {
    // Paints into the hidden picture even when there is a visible window, and skips the reading
    // ahead of textures that Draw asks for.
    Paint(true, false, _paintChangesOnly);
    return _painter->ReadHidden();
}

Pixels Engine::CaptureWhole() {
    Paint(true, false, false);
    return _painter->ReadHidden();
}

void Engine::Screenshot(const std::filesystem::path& file) {
    if (!Capture().SavePng(file)) {
        throw std::runtime_error(fmt::format("The picture {} cannot be written", file.string()));
    }
}

std::vector<Rect> Engine::Paint(bool hidden, bool readAhead, bool kept) {
    if (!_window) {
        _window = std::make_unique<Window>(Window::Options{.offscreen = true});
    }
    if (!_painter) {
        _painter = std::make_unique<Painter>();
    }
    if (readAhead) {
        _painter->textures().Preload(Scene::Get<Atlas>().pages());
        _painter->textures().Refresh(Scene::Get<GlyphAtlas>().pages());
    }
    _painter->Foresee(Renderer::Get().TakeForeseen());
    // The reset must precede Record, which fills the batcher for the current screen size; `list`
    // then refers to the batcher's own data.
    _batcher->Reset(Screen::Get().size());
    _stats.drawables = Renderer::Get().Record(*_batcher);
    const DrawList& list = _batcher->list();
    const Color background = Camera::Main().background().WithAlpha(1.0f);
    Painter::Painted painted = hidden ? _painter->PaintHidden(list, background, kept)
                                      : _painter->PaintWindow(list, background, kept);
    _stats.drawCalls = painted.calls;
    _stats.triangles = static_cast<int>(list.indices.size() / 3);
    _stats.overdraw = _painter->overdraw();
    float area = 0.0f;
    for (const Rect& part : painted.changed) {
        area += part.width() * part.height();
    }
    // The share of the target that was repainted: one 640 by 360 part of a 1280 by 720 target
    // gives 0.25. Parts that overlap would count twice.
    _stats.painted = area / (list.targetSize.x * list.targetSize.y);
    _stats.layered = painted.layered;
    _stats.paintedUnder = painted.paintedUnder;
    _stats.pagesShownAlone = _painter->textures().pagesShownAlone();
    // A member of a local is not moved by a plain return, so without the move the vector would be
    // copied.
    return std::move(painted.changed);
}

} // namespace brumvale::engine
