#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <utility>

#include "artgen/pictures/language/value.h"

namespace brumvale::artgen {

/// A built-in command with its values worked out. Templates, loops and chance are gone at this stage, so a
/// picture's tree of nodes alone decides its pixels.
struct Node {
    std::string kind;
    Location where;
    std::vector<std::pair<std::string, Value>> settings;
    std::vector<Node> children;

    const Value* Find(std::string_view name) const;
    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    /// Throws when the setting was not given.
    const Value& Get(std::string_view name) const;

    float Number(std::string_view name) const { return Get(name).AsFloat(); }
    float Number(std::string_view name, float fallback) const;
    bool Flag(std::string_view name, bool fallback) const;
    std::string Text(std::string_view name, std::string_view fallback) const;
    Color ColorOr(std::string_view name, Color fallback) const;
    /// A single number stands for all coordinates.
    glm::vec2 Pair(std::string_view name, glm::vec2 fallback) const;
    /// A single number stands for all coordinates; a pair keeps the fallback's z.
    glm::vec3 Triple(std::string_view name, glm::vec3 fallback) const;
    /// A list of at least two pairs.
    std::vector<glm::vec2> Points(std::string_view name) const;

    void AddTo(Hasher& hasher) const;
};

glm::vec2 ToPair(const Value& value);
glm::vec3 ToTriple(const Value& value, float defaultZ = 0);

} // namespace brumvale::artgen
