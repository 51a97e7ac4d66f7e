#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/gl/gl_object.h"

#include <cstdint>
#include <map>
#include <string>

namespace brumvale::engine {

/// The vertex attributes, by location.
enum Attribute : GLuint { kPositionAttribute, kUvAttribute, kColorAttribute, kDesaturationAttribute };

/// Compiles, on first use, the cheapest program for each kind of draw call.
class Shaders {
public:
    Shaders() = default;
    Shaders(const Shaders&) = delete;
    Shaders& operator=(const Shaders&) = delete;
    ~Shaders();

    /// Makes the program current, gives it the effect's properties and returns it. It reads its picture from
    /// texture unit 0 and its mask from unit 1. Throws when it does not compile.
    GLuint Use(const DrawList::State& state, unsigned needs);
    /// Sums up all that an effect's program reads besides its points and picture, time included, so that
    /// two frames that draw it alike give the same number.
    static std::uint64_t KeyOf(const Material& effect);
    /// Makes current, and returns, the program that shows a picture as it is.
    GLuint UsePicture();

private:
    GLuint ProgramFor(const std::string& defines);

    /// By the #define lines that select the variant.
    std::map<std::string, GLuint> _programs;
};

} // namespace brumvale::engine
