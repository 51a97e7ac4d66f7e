#pragma once

#include "engine/scene/scene.h"

#include <functional>
#include <string>
#include <vector>

namespace brumvale {

/// Builds a new subtree at the top of the scene.
using NodeTemplate = std::function<engine::Node&()>;

/// The templates that can be asked for by path, such as "templates/buildings/windmill". Whoever knows how to
/// build a family of them adds a source for it.
class NodeTemplates : public engine::System {
public:
    /// Gives the template of a path without extension, or an empty one when it has none.
    using Source = std::function<NodeTemplate(const std::string& path)>;

    void AddSource(Source source) { _sources.push_back(std::move(source)); }

    /// From the first source that has it; empty when none has.
    NodeTemplate Find(const std::string& path) const {
        for (const Source& source : _sources) {
            if (NodeTemplate found = source(path)) {
                return found;
            }
        }
        return {};
    }

private:
    std::vector<Source> _sources;
};

} // namespace brumvale
