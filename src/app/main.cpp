/*
 * Runs the game with the options from the command line. An exception from reading them, starting
 * or playing ends in a message and a failing exit code.
 */
#include "app/application.h"
#include "app/command_line.h"
#include "engine/core/log.h"

#include <cstdlib>

int main(int argc, char** argv) try {
    // Warnings are for the log file.
    brumvale::engine::SetConsoleLogLevel(brumvale::engine::LogLevel::Error);
    if (const auto options = brumvale::ReadCommandLine(argc, argv)) {
        brumvale::Application(*options).Run();
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "brumvale: {}\n", error.what());
    return EXIT_FAILURE;
}
