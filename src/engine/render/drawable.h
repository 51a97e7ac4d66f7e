#pragma once

#include "engine/core/math.h"
#include "engine/render/fwd.h"
#include "engine/render/spatial_index.h"
#include "engine/scene/sorting_target.h"

#include <compare>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace brumvale::engine {

/// The coarsest step of the draw order, back to front.
enum class SortLayer : std::uint8_t { Background, Terrain, Default, Effects, Hud };

/// The layer of that name ("Terrain"); Default for an unknown one.
SortLayer SortLayerNamed(std::string_view name);
std::string_view NameOf(SortLayer layer);

/// A place in the draw order; the greater is drawn later.
struct DrawOrder {
    SortLayer layer = SortLayer::Default;
    std::int32_t order = 0;
    /// The negated z.
    float nearness = 0.0f;
    /// Of two that are otherwise equal, the younger node is in front.
    int node = 0;

    // The check takes the zero that a defaulted comparison is measured against for a null pointer.
    // NOLINTNEXTLINE(modernize-use-nullptr)
    auto operator<=>(const DrawOrder&) const = default;
};

/// Of two components, whether the first is on an older node or was added to the same node earlier.
bool IsOlder(const Component& a, const Component& b);

/// A component with its place in the draw order. Sorts back to front, and leaves no tie to chance.
template <class T>
struct Ordered {
    DrawOrder order;
    T* component;

    bool operator<(const Ordered& other) const {
        const auto comparison = order <=> other.order;
        return std::is_neq(comparison) ? std::is_lt(comparison) : IsOlder(*component, *other.component);
    }
};

/// Something that the camera sees. It is drawn while it is running and its WorldBounds reach into the view;
/// one that stands still outside the view costs nothing. A subclass calls BoundsChanged when its extent
/// changes for any reason other than the node's moving.
class Drawable : public Spatial {
public:
    SortLayer sortLayer() const { return _sortLayer; }
    void SetSortLayer(SortLayer layer) { _sortLayer = layer; }
    std::int32_t sortOrder() const { return _sortOrder.value(); }
    void SetSortOrder(std::int32_t order) { _sortOrder.Set(order); }
    /// Where the numbering of the draw order writes the sort order.
    SortingTarget& sortingTarget() { return _sortOrder; }
    DrawOrder drawOrder() const;

    Color color() const { return _color; }
    void SetColor(Color color) { _color = color; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    /// Null draws the picture as it is.
    const MaterialPtr& material() const { return _material; }
    void SetMaterial(MaterialPtr material) { _material = std::move(material); }
    /// Where in the object SetMaterial writes (Handle::Prefetch).
    static const std::size_t kMaterialAt;

    /// Shows it only inside the mask, for as long as that is running; null shows all of it.
    void SetMask(const SpriteMask* mask);
    const SpriteMask* mask() const { return _mask.get(); }

    /// `worldToTarget * node().ToWorld()` leads from the node's space to the batcher's.
    virtual void Draw(Batcher& batcher, const Affine& worldToTarget) const = 0;

protected:
    void OnExpired() override { _sortOrder.Forget(); }

private:
    SpatialIndex& Index() const override;

    SortLayer _sortLayer = SortLayer::Default;
    SortingTarget _sortOrder;
    Color _color;
    MaterialPtr _material;
    Handle<const SpriteMask> _mask;
};

// The language promises offsetof only for standard-layout classes; GCC and Clang give it for any class
// without virtual bases, and it is only a hint to the cache here.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
inline const std::size_t Drawable::kMaterialAt = offsetof(Drawable, _material);
#pragma GCC diagnostic pop

} // namespace brumvale::engine
