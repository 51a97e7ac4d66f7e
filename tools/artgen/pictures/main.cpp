/*
 * Draws the wanted pictures from a folder of descriptions and writes an atlas, a contact sheet or
 * both. main fills Options from the command line and hands them to Generate, which reads the
 * folder, gets each wanted picture's sprites through the cache, and gathers them into one list
 * that both outputs share.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "artgen/pictures/language/interpreter.h"
#include "artgen/pictures/output/atlas.h"
#include "artgen/pictures/output/contact_sheet.h"
#include "artgen/pictures/output/parallel.h"
#include "artgen/pictures/output/sprite_cache.h"

namespace {

using namespace brumvale::artgen;

struct Options {
    std::string art = "data/art";
    // Linux's link to the running program puts the default cache beside the binary, whatever the
    // working directory is.
    std::string cache = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "art-cache";
    std::string out;
    std::string sheet;
    std::vector<std::string> only;
    float zoom = 2;
    bool layers = false;
};

bool IsWanted(const Node& picture, const std::vector<std::string>& filters) {
    return filters.empty() || std::ranges::any_of(filters, [&](const std::string& filter) {
               return picture.Text("path", "").find(filter) != std::string::npos ||
                      picture.where.file.ends_with(filter);
           });
}

void Generate(const Options& options) {
    Interpreter interpreter;
    interpreter.ReadFolder(options.art);
    const std::vector<Node>& pictures = interpreter.pictures();
    const SpriteCache cache(options.cache);
    std::vector<std::vector<Sprite>> drawn(pictures.size());
    ForEachInParallel(pictures.size(), [&](std::size_t i) {
        if (IsWanted(pictures[i], options.only)) {
            // Each index writes only its own slot, so drawn needs no lock and the sprites keep the
            // order of the pictures, whichever is done first.
            drawn[i] = cache.Get(pictures[i]);
        }
    });
    cache.Prune();

    std::vector<Sprite> sprites;
    for (std::vector<Sprite>& family : drawn) {
        std::ranges::move(family, std::back_inserter(sprites));
    }
    // The atlas must come before the sheet, because the sheet's filter below removes sprites from
    // the shared list.
    if (!options.out.empty()) {
        WriteAtlas(PackPages(sprites), options.out);
    }
    if (!options.sheet.empty()) {
        std::erase_if(sprites, [&](const Sprite& sprite) {
            return !options.layers && sprite.path.starts_with("templates/");
        });
        WritePng(DrawContactSheet(sprites, options.zoom), options.sheet);
    }
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("Draws Brumvale's pictures from their descriptions.");
    app.add_option("--art", options.art, "Folder of the descriptions")->capture_default_str();
    app.add_option("--cache", options.cache, "Folder for pictures already drawn")
        ->envname("BRUMVALE_ART_CACHE");
    // Kept for the excludes call below: --only together with --out is refused, as the atlas would
    // then hold just the chosen pictures.
    auto* out = app.add_option("--out", options.out, "Folder for the atlas pages and their index");
    app.add_option("--sheet", options.sheet, "Write a contact sheet to this PNG file");
    app.add_option("--only", options.only,
                   "Only pictures whose path holds, or whose file ends with, one of these")
        ->excludes(out);
    app.add_option("--zoom", options.zoom, "Pixels per logical pixel on the sheet")
        ->check(CLI::Range(0.1, 8.0));
    app.add_flag("--layers", options.layers, "Also show moving parts and night lights on the sheet");
    // Returns from main at once on a bad option or on --help, so Generate runs only after the
    // options have been parsed and checked.
    CLI11_PARSE(app, argc, argv);
    try {
        Generate(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
    return 0;
}
