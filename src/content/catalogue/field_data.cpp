/*
 * Turns the attributes of a field node into an object's footprint, picture offset, layer, fill
 * mode and tags. `Factory` reads the attributes and maps the layer and fill names to constants,
 * and the constructor works out an offset that was left out. Unknown names are logged and replaced
 * with the default, so a misspelt one does not stop the object from loading.
 */
#include "content/catalogue/field_data.h"

#include "content/catalogue/xml_attributes.h"
#include "content/globals/game_constants.h"
#include "engine/core/log.h"
#include "foundation/util/collections_utils.h"
#include "foundation/util/string_utils.h"

namespace brumvale {
namespace {

// The field's projection: one cell along x moves (16, 16) pixels, one along y (-32, 8).
constexpr float kDownPerCellX = 16;
constexpr float kRightPerCellY = -32;
constexpr float kDownPerCellY = 8;

constexpr std::pair<std::string_view, GameFieldLayer> kLayers[] = {
    {"default", GameFieldLayer::Default}, {"ground", GameFieldLayer::Ground},
    {"surface", GameFieldLayer::Surface}, {"tagged_surface", GameFieldLayer::TaggedSurface},
    {"trail", GameFieldLayer::Trail},     {"field", GameFieldLayer::Field},
    {"legal", GameFieldLayer::Legal},
};

} // namespace

// Each offset falls back by itself, and a given 0 counts as given. The fallback is the leftmost x
// and the lowest y that the footprint reaches: 2 by 3 cells give x = -32 * 3 = -96 and y = 16 * 2
// + 8 * 3 = 56.
LibraryItemFieldData::LibraryItemFieldData(int cellsX, int cellsY, int cellsZ, int stepX, int stepY,
                                           std::optional<int> pixelsX, std::optional<int> pixelsY,
                                           GameFieldLayer layer, int fill,
                                           std::optional<std::string_view> tags,
                                           std::optional<std::string> surface)
    : sizeX(cellsX), sizeY(cellsY), sizeZ(cellsZ), snapX(stepX), snapY(stepY),
      offsetX(pixelsX ? *pixelsX : kRightPerCellY * cellsY),
      offsetY(pixelsY ? *pixelsY : kDownPerCellX * cellsX + kDownPerCellY * cellsY), Layer(layer),
      fillMode(fill), surfaceTag(std::move(surface)) {
    if (tags) {
        Tags = StringUtils::Split(*tags, ',');
    }
}

// An absent snap reads as 1 here, while the constructor's own default is 0. An absent layer or
// fill mode takes the default without a log line, because the name lookups are then not called.
LibraryItemFieldData LibraryItemFieldData::Factory(const pugi::xml_node& element) {
    const XmlAttributes attributes(element);
    const char* layer = attributes.Find("layer");
    const char* fill = attributes.Find("fillMode");
    return {attributes.Int("sizeX"),
            attributes.Int("sizeY"),
            attributes.Int("sizeZ"),
            attributes.Int("snapX", 1),
            attributes.Int("snapY", 1),
            attributes.OptionalInt("offsetX"),
            attributes.OptionalInt("offsetY"),
            layer ? GetLayer(layer) : GameFieldLayer::Default,
            fill ? GetFillMode(fill) : GameConstants::FILL_MODE_DEFAULT,
            attributes.Text("tags"),
            attributes.Text("tagged_surface")};
}

GameFieldLayer LibraryItemFieldData::GetLayer(std::string_view name) {
    for (const auto& [layerName, layer] : kLayers) {
        if (layerName == name) {
            return layer;
        }
    }
    engine::LogError("Unknown object layer {}", name);
    return GameFieldLayer::Default;
}

int LibraryItemFieldData::GetFillMode(std::string_view name) {
    if (name == "texture") {
        return GameConstants::FILL_MODE_TEXTURE;
    }
    // Both "default" and an unknown name return the default; this test keeps the valid one out of
    // the log.
    if (name != "default") {
        engine::LogError("Unknown object fill mode {}", name);
    }
    return GameConstants::FILL_MODE_DEFAULT;
}

bool LibraryItemFieldData::ContainsTag(std::string_view tag) const {
    return CollectionsUtils::Contains(Tags, tag);
}

} // namespace brumvale
