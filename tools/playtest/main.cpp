/*
 * Merges the options of a script and of the command line, reads the script's lines into commands,
 * and plays them one after another on a stage built from those options. A failure to read the
 * script or its options goes up to main, which prints it under the program's name. Once the stage
 * exists, a failure is caught in Play and printed with the script's name, the line and the reason.
 * Either way the program ends with a failing status.
 */
#include "app/command_line.h"
#include "foundation/util/numbers.h"
#include "playtest/commands.h"
#include "playtest/screen_nodes.h"
#include "playtest/script.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace brumvale::playtest {
namespace {

/// The command line, whose options hold over those of the script.
struct Arguments {
    std::string script;
    std::filesystem::path home;
    std::filesystem::path wire;
    // main binds an option to each entry by reference, which holds because a std::map does not
    // move its entries on insertion. An option that was not given stays here as an empty string.
    std::map<std::string, std::string> options;
};

// Takes the exact words. An empty value from the command line never gets here, since OptionsFor
// drops it.
MissionsAtStart ReadMissions(std::string_view text) {
    if (text == "new") {
        return MissionsAtStart::New;
    }
    if (text == "after-tutorial") {
        return MissionsAtStart::AfterTutorial;
    }
    if (text == "done") {
        return MissionsAtStart::Done;
    }
    throw Failure(fmt::format("missions are new, after-tutorial or done, not '{}'", text));
}

bool ReadOffers(const std::string& text) {
    if (text == "close" || text == "stay") {
        return text == "close";
    }
    throw Failure(fmt::format("offers close or stay, not '{}'", text));
}

Script ReadScript(const std::string& file) {
    // Standard input is read to its end and counts as read even when empty, so the failure below
    // is for files.
    const std::optional<std::string> text =
        file == "-" ? std::string(std::istreambuf_iterator<char>(std::cin), {}) : engine::ReadFile(file);
    if (!text) {
        throw Failure(file + " cannot be read");
    }
    try {
        return Script::Parse(*text);
    } catch (const Failure& failure) {
        // Parse is given the text alone, so the file's name is put before its message here.
        throw Failure(file + ":" + failure.what());
    }
}

SessionOptions OptionsFor(const Arguments& arguments, const Script& script) {
    std::map<std::string, std::string> chosen = script.options;
    if (chosen.contains("farm")) {
        // A farm named in the script is looked up from the script's own folder: farm.json in
        // tests/a.txt becomes tests/farm.json, while an absolute path stays as it is. This comes
        // before the loop so that a path from the command line still counts from the working
        // directory.
        chosen["farm"] = std::filesystem::path(arguments.script).parent_path() / chosen["farm"];
    }
    for (const auto& [name, value] : arguments.options) {
        // Without this test, options that were not given would wipe out those of the script.
        if (!value.empty()) {
            chosen[name] = value;
        }
    }
    SessionOptions options{.farm = chosen["farm"], .wire = arguments.wire, .settings = script.settings};
    options.game.engine.home = arguments.home;
    options.game.language = chosen["language"];
    if (chosen.contains("size")) {
        ReadWindowSize(chosen["size"], options.game.engine);
    }
    if (chosen.contains("seed")) {
        options.seed = ParseUInt(chosen["seed"]);
    }
    if (chosen.contains("missions")) {
        options.missions = ReadMissions(chosen["missions"]);
    }
    if (chosen.contains("offers")) {
        options.closeOffers = ReadOffers(chosen["offers"]);
    }
    return options;
}

// Play passes the command about to run and all after it, so an error that a later command expects
// is already on the list while an earlier one plays.
std::vector<std::string> ErrorsExpectedBy(std::span<const Command> commands) {
    std::vector<std::string> texts;
    for (const Command& command : commands) {
        texts.insert(texts.end(), command.expectedErrors.begin(), command.expectedErrors.end());
    }
    return texts;
}

/// Returns whether the script passed. All of it is read before any is played.
bool Play(const Arguments& arguments) {
    const Script script = ReadScript(arguments.script);
    Stage stage(OptionsFor(arguments, script));
    Line current;
    try {
        std::vector<Command> commands;
        for (const Line& line : script.lines) {
            // Kept outside the try block's scope so that the handler can name the line, whether it
            // failed to read or to play.
            current = line;
            Words words(line.text);
            commands.push_back(ReadCommand(words));
        }
        for (size_t index = 0; index < commands.size(); ++index) {
            // The loop above adds one command for each line, so the same index fits both.
            current = script.lines[index];
            stage.session.SetExpectedErrors(ErrorsExpectedBy(std::span(commands).subspan(index)));
            commands[index].play(stage);
            // Checked after each command, so that an error is reported against the line that was
            // playing.
            stage.session.CheckErrors();
        }
        // The number stays that of the last line.
        current.text = "(quitting after this line)";
        stage.session.SetExpectedErrors({});
        stage.session.Quit();
        stage.session.CheckErrors();
        return true;
    } catch (const std::exception& failure) {
        if (stage.session.running()) {
            fmt::print(stderr, "On the screen:\n{}\n", DescribeScreen());
        }
        fmt::print(stderr, "{}:{}: {}\n  {}\n", arguments.script, current.number, current.text,
                   failure.what());
        return false;
    }
}

} // namespace
} // namespace brumvale::playtest

int main(int argc, char** argv) try {
    brumvale::playtest::Arguments arguments;
    CLI::App parser("Plays a script against the real game and its local server: see docs/playtests.md.");
    parser.add_option("SCRIPT", arguments.script, "The script; - is standard input")->required();
    parser.add_option("--home", arguments.home, "Keep the saves in this folder (default: a temporary one)");
    parser.add_option("--farm", arguments.options["farm"], "A new account's state, as a \"load\" reply");
    parser.add_option("--size", arguments.options["size"], "Size of the screen (default: 1280x720)");
    parser.add_option("--language", arguments.options["language"], "Two-letter code (default: en)");
    parser.add_option("--seed", arguments.options["seed"],
                      "For the game's chance and the monkey (default: 1)");
    parser.add_option("--missions", arguments.options["missions"],
                      "new, after-tutorial or done: how far a new account has come (default: done)");
    parser.add_option("--offers", arguments.options["offers"],
                      "close or stay: whether an offer in the way of a tap is closed first (default: close)");
    parser.add_option("--wire", arguments.wire, "Write each request's data and sig to this file");
    // Returns from main by itself when help is asked for or the arguments do not parse.
    CLI11_PARSE(parser, argc, argv);

    // What was printed is not lost if the game crashes.
    std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
    brumvale::engine::SetConsoleLogLevel(brumvale::engine::LogLevel::Error);
    return brumvale::playtest::Play(arguments) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "brumvale-playtest: {}\n", error.what());
    return EXIT_FAILURE;
}
