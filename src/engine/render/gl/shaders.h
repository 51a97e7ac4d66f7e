#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/gl/gl_object.h"

#include <map>
#include <string>
#include <vector>

namespace brumvale::engine {

/// The vertex attributes, by location.
enum Attribute : GLuint { kPositionAttribute, kUvAttribute, kColorAttribute, kDesaturationAttribute };

/// Compiles the cheapest program for each kind of draw call, all of them ahead or each on first use.
class Shaders {
public:
    /// A program and the kind of draw call that it serves.
    struct Variant {
        GLuint program = 0;
        unsigned needs = 0;
        bool textured = false;
        bool masked = false;
    };

    Shaders() = default;
    Shaders(const Shaders&) = delete;
    Shaders& operator=(const Shaders&) = delete;
    ~Shaders();

    /// Makes the program current, gives it the effect's properties and returns it. It reads its picture from
    /// texture unit 0 and its mask from unit 1. Throws when it does not compile.
    GLuint Use(const DrawList::State& state, unsigned needs);
    /// Compiles every program that Use can ask for, so that none is compiled while the game runs.
    std::vector<Variant> CompileAll();

private:
    GLuint Program(const std::string& defines);

    /// By the #define lines that select the variant.
    std::map<std::string, GLuint> _programs;
};

} // namespace brumvale::engine
