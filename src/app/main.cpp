#include "engine/engine.h"

#include <fmt/format.h>

#include <cstdlib>
#include <exception>

int main() {
    try {
        brumvale::engine::Engine engine({.title = "Brumvale"});
        engine.Run();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "brumvale: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
