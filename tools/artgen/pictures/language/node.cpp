/*
 * Looks up a node's settings by name and turns them into numbers, vectors, texts and colours. A
 * fallback is used only when the setting is absent; a setting of the wrong kind still throws a
 * ValueError, which carries no line. Get and Points report a missing setting or too few points
 * with the node's own place.
 */
#include "artgen/pictures/language/node.h"

#include <fmt/format.h>

namespace brumvale::artgen {

glm::vec2 ToPair(const Value& value) {
    return value.Is<double>() ? glm::vec2(value.AsFloat())
                              : glm::vec2(value.Item(0).AsFloat(), value.Item(1).AsFloat());
}

glm::vec3 ToTriple(const Value& value, float defaultZ) {
    if (value.Is<double>()) {
        return glm::vec3(value.AsFloat());
    }
    // A pair takes its z from the default: (1, 2) with a default of 5 gives 1, 2, 5.
    return {ToPair(value), value.AsList().size() > 2 ? value.Item(2).AsFloat() : defaultZ};
}

// The pointer leads into settings, so it holds only until they change. If a name is repeated, the
// first one wins.
const Value* Node::Find(std::string_view name) const {
    for (const auto& [key, value] : settings) {
        if (key == name) {
            return &value;
        }
    }
    return nullptr;
}

const Value& Node::Get(std::string_view name) const {
    if (const Value* value = Find(name)) {
        return *value;
    }
    throw ArtError(where, fmt::format("{} needs {}", kind, name));
}

float Node::Number(std::string_view name, float fallback) const {
    return Has(name) ? Number(name) : fallback;
}

bool Node::Flag(std::string_view name, bool fallback) const {
    return Has(name) ? Get(name).IsTrue() : fallback;
}

std::string Node::Text(std::string_view name, std::string_view fallback) const {
    return Has(name) ? Get(name).AsText() : std::string(fallback);
}

Color Node::ColorOr(std::string_view name, Color fallback) const {
    return Has(name) ? Get(name).AsColor() : fallback;
}

glm::vec2 Node::Pair(std::string_view name, glm::vec2 fallback) const {
    return Has(name) ? ToPair(Get(name)) : fallback;
}

glm::vec3 Node::Triple(std::string_view name, glm::vec3 fallback) const {
    return Has(name) ? ToTriple(Get(name), fallback.z) : fallback;
}

std::vector<glm::vec2> Node::Points(std::string_view name) const {
    std::vector<glm::vec2> points;
    for (const Value& point : Get(name).AsList()) {
        points.emplace_back(point.Item(0).AsFloat(), point.Item(1).AsFloat());
    }
    if (points.size() < 2) {
        throw ArtError(where, fmt::format("{} needs at least two points", kind));
    }
    return points;
}

// The place in the file is not hashed, so moving a command to another line keeps its hash, while
// the order of settings and children counts.
void Node::AddTo(Hasher& hasher) const {
    hasher.AddText(kind);
    for (const auto& [key, value] : settings) {
        hasher.AddText(key);
        value.AddTo(hasher);
    }
    hasher.Add(children.size());
    for (const Node& child : children) {
        child.AddTo(hasher);
    }
}

} // namespace brumvale::artgen
