#include "engine/engine.h"
#include "engine/platform/files.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_view.h"
#include "engine/render/texture.h"
#include "timing.h"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

namespace brumvale::engine {
namespace {

constexpr int kPages = 6;
constexpr int kPictureSide = 128;
// The screen shows 40 x 25 sprites; the field is ten screens wide.
constexpr int kColumnsInView = 40;
constexpr int kRows = 25;
constexpr int kSprites = 10'000;
constexpr int kMaxDrawCalls = 10;

std::vector<SpritePtr> MakeSpritePerPage(const std::filesystem::path& folder) {
    std::vector<SpritePtr> sprites;
    for (int page = 0; page < kPages; ++page) {
        const std::string file = folder / fmt::format("{}.png", page);
        if (!Pixels(kPictureSide, kPictureSide, Rgba::From({float(page) / kPages, 0.6f, 0.2f, 0.8f}))
                 .SavePng(file)) {
            throw std::runtime_error("A page cannot be written");
        }
        const Sprite::Layout layout{
            .source = {Vec2(0), Vec2(kPictureSide)}, .scale = 2, .size = Vec2(kPictureSide / 2)};
        sprites.push_back(std::make_shared<Sprite>(
            "", Texture::AtlasPage(file, page, std::vector(kPages, kPictureSide)), layout));
    }
    return sprites;
}

void PlantField(const std::vector<SpritePtr>& sprites) {
    const Vec2 screen = Screen::Get().size();
    const Vec2 spacing = screen / Vec2(kColumnsInView, kRows);
    for (int i = 0; i < kSprites; ++i) {
        const int column = i / kRows;
        // The gap keeps the first column outside the view from reaching into it.
        const Vec2 gap(column < kColumnsInView ? 0 : kPictureSide, 0);
        Node& node = Node::Create("sprite");
        node.SetLocalPosition((Vec2(column, i % kRows) + 0.5f) * spacing - screen * 0.5f + gap);
        node.Add<SpriteView>(sprites[i % kPages]).SetSortOrder(-(i % kRows));
    }
}

/// A whole frame of 10,000 sprites on six pages, 1,000 of them in view, against drawing those 1,000 quads
/// from a buffer that is ready. `ratio` should stay below 1.3.
void FrameAgainstPreparedBuffer(benchmark::State& state) {
    const TemporaryFolder folder;
    Engine engine({.offscreen = true});
    PlantField(MakeSpritePerPage(folder.path()));
    engine.Step();
    engine.Draw();
    if (engine.stats().drawCalls > kMaxDrawCalls) {
        state.SkipWithError("too many draw calls");
    }

    double whole = 0.0;
    double prepared = 0.0;
    for (auto _ : state) {
        whole += SecondsOf([&] {
            engine.Step();
            engine.Draw();
        });
        // The frame's buffers, texture and shader are still bound.
        prepared += SecondsOf([&] {
            glClear(GL_COLOR_BUFFER_BIT);
            glDrawElements(GL_TRIANGLES, engine.stats().triangles * 3, GL_UNSIGNED_INT, nullptr);
            glFinish();
        });
    }
    state.counters["in_view"] = engine.stats().drawables;
    state.counters["draw_calls"] = engine.stats().drawCalls;
    state.counters["frame_ms"] = {whole * 1000.0, benchmark::Counter::kAvgIterations};
    state.counters["ratio"] = whole / prepared;
}
BENCHMARK(FrameAgainstPreparedBuffer)->UseRealTime()->MinTime(2.0)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace brumvale::engine
