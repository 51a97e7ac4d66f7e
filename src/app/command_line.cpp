/*
 * Turns the command line into ApplicationOptions. The parser writes most values straight into the
 * struct's fields, while --size goes through ReadWindowSize, which checks both sides before it
 * stores either.
 */
#include "app/command_line.h"

#include "engine/platform/system.h"
#include "foundation/util/numbers.h"
#include "foundation/util/string_utils.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace brumvale {
namespace {

constexpr const char* kTitle = "Brumvale";
constexpr int kShortestSide = 320;
constexpr int kLongestSide = 8192;

} // namespace

void ReadWindowSize(std::string_view text, engine::EngineOptions& options) {
    const std::vector<std::string> sides = StringUtils::Split(text, 'x');
    // A side that is not a number becomes 0 and fails the lower bound below. Without an x, front
    // and back are the same part, so "800" gives 800 twice and is refused only by the count of
    // sides. "1280x200" fails because 200 is less than 320.
    const int width = TryParseInt(sides.front()).value_or(0);
    const int height = TryParseInt(sides.back()).value_or(0);
    if (sides.size() != 2 || std::min(width, height) < kShortestSide ||
        std::max(width, height) > kLongestSide) {
        throw std::invalid_argument(
            fmt::format("--size: {} is not a size such as 1280x720, with sides from {} to {}", text,
                        kShortestSide, kLongestSide));
    }
    options.width = width;
    options.height = height;
}

std::optional<ApplicationOptions> ReadCommandLine(int argc, const char* const* argv) {
    ApplicationOptions options{.engine = {.title = kTitle}};
    CLI::App parser("Brumvale, a game of growing a farm into a town.", "brumvale");
    parser.set_version_flag("--version", fmt::format("{} {}", kTitle, engine::AppVersion()));
    parser.add_option("--home", options.engine.home, "Keep the farm and the settings in this folder")
        ->type_name("DIR");
    parser
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { ReadWindowSize(text, options.engine); },
            "Size of the window (default: 1280x720)")
        ->type_name("WxH");
    parser.add_flag("--fullscreen", options.engine.fullscreen, "Fill the screen");
    parser.add_option("--language", options.language, "Language of the game (default: the system's)")
        ->check(CLI::IsMember({"en", "ru", "de", "fr", "es", "pt", "tr"}));
    try {
        // CLI11 reports a request for help or the version by throwing a Success, which exit then
        // prints. Real mistakes, also those thrown by ReadWindowSize, are not caught here and
        // reach main.
        parser.parse(argc, argv);
    } catch (const CLI::Success& answer) {
        parser.exit(answer);
        return std::nullopt;
    }
    return options;
}

} // namespace brumvale
