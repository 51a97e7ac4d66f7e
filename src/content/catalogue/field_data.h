#pragma once

#include "content/fwd.h"
#include "content/records/constants.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace brumvale {

/// How an object sits on the field: its footprint, its picture's place and its layer of the mask.
struct LibraryItemFieldData {
    /// Cells; Z is the height.
    int sizeX = 0;
    int sizeY = 0;
    int sizeZ = 0;
    /// The step in cells by which it is placed.
    int snapX = 0;
    int snapY = 0;
    /// Whole pixels from the object's cell to its picture.
    float offsetX = 0;
    float offsetY = 0;
    GameFieldLayer Layer = GameFieldLayer::Default;
    int fillMode = 0;
    /// Empty when it has none.
    std::vector<std::string> Tags;
    /// The tag of the surface that the object makes around itself.
    std::optional<std::string> surfaceTag;

    /// An absent offset puts the picture on the corner of the footprint. `tags` are separated by commas.
    LibraryItemFieldData(int cellsX, int cellsY, int cellsZ, int stepX = 0, int stepY = 0,
                         std::optional<int> pixelsX = {}, std::optional<int> pixelsY = {},
                         GameFieldLayer layer = GameFieldLayer::Default, int fill = 0,
                         std::optional<std::string_view> tags = {}, std::optional<std::string> surface = {});

    static LibraryItemFieldData Factory(const pugi::xml_node& element);
    /// An unknown name is logged and gives the default.
    static GameFieldLayer GetLayer(std::string_view name);
    static int GetFillMode(std::string_view name);

    glm::ivec3 Size() const { return {sizeX, sizeY, sizeZ}; }
    glm::ivec2 Snap() const { return {snapX, snapY}; }
    bool ContainsTag(std::string_view tag) const;
};

} // namespace brumvale
