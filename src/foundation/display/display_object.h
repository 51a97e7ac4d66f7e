#pragma once

#include "engine/render/fwd.h"
#include "engine/scene/node.h"
#include "engine/scene/sorting_target.h"
#include "foundation/fwd.h"
#include "foundation/geometry/point.h"

#include <memory>
#include <string>
#include <string_view>

namespace brumvale {

/// A node of the display tree. It draws nothing itself: it is mirrored on one engine node, made on first need
/// and destroyed with it, to which every change is written through at once. Make it with std::make_shared;
/// its container shares the ownership.
class DisplayObject : public engine::Tracked, public std::enable_shared_from_this<DisplayObject> {
public:
    static constexpr const char* CLEAR_FILTERS = "clear";
    static constexpr const char* FILTER_INACTIVE_OBJECT = "inactive";
    static constexpr const char* FILTER_SELECTED_OBJECT = "selected";
    static constexpr const char* FILTER_GREEN_COLOR = "green";
    static constexpr const char* FILTER_RED_COLOR = "red";

    DisplayObject() = default;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    ~DisplayObject() override;

    /// Makes the engine node. Until it is added somewhere it waits, inactive, in the stage's holder.
    virtual void initEngineObject();
    /// The engine node, made now if need be.
    engine::Node& node();

    /// A share in this object as its own class; not from a constructor.
    template <class T>
    std::shared_ptr<T> SharedAs() {
        return std::static_pointer_cast<T>(shared_from_this());
    }

    /// The class's name, unless one is set before the engine node is made.
    virtual const std::string& name() const { return _name; }
    virtual void setName(std::string name);

    // Tree

    /// The stage's holder for an object that has never been added anywhere.
    DisplayObjectContainer* parent() const { return _parent.get(); }
    /// For containers: moves the engine node, keeping its place in the world, and changes no child list.
    void setParent(DisplayObjectContainer* parent);
    /// This may drop the object's last owner.
    void removeFromParent();
    /// The one stage; null before it is made.
    static Stage* stage();

    // Placement

    virtual double x() const { return _x; }
    virtual void setX(double x);
    /// The engine's y, which grows upward: what setY was given, negated.
    virtual double y() const { return _y; }
    /// Takes a y that grows downward.
    virtual void setY(double y);
    virtual double z() const { return _z; }
    virtual void setZ(double z);

    virtual double scaleX() const { return _scaleX; }
    virtual void setScaleX(double scale);
    virtual double scaleY() const { return _scaleY; }
    virtual void setScaleY(double scale);
    virtual double scaleZ() const { return _scaleZ; }
    virtual void setScaleZ(double scale);

    /// The engine node's world position, y up. Reading throws while there is no node; writing leaves x and y.
    virtual Point globalPoint() const;
    virtual void setGlobalPoint(const Point& point);

    /// Writes position and scale to the engine node and stands it upright. A scale that is not finite is not
    /// written.
    void updatePosition();

    // Look

    const engine::SpritePtr& sprite() const { return _sprite; }
    void setSprite(engine::SpritePtr sprite);
    /// Gives the engine node its sprite view and collider, once there is a sprite.
    void setupSprite();

    /// The sprite's logical size; 0 without one.
    virtual double width() const;
    virtual double height() const;

    virtual bool visible() const { return _visible; }
    virtual void setVisible(bool visible);

    virtual double alpha() const { return _alpha; }
    /// Ignored under the "inactive" filter.
    virtual void setAlpha(double alpha);

    virtual std::string filter() const { return _filter.empty() ? CLEAR_FILTERS : _filter; }
    /// Tints the picture; "clear" also sets the alpha to 1.
    virtual void setFilter(std::string_view filter);

    virtual const engine::MaterialPtr& Material() const { return _material; }
    /// Null is stored, but the picture keeps the material it has.
    virtual void SetMaterial(const engine::MaterialPtr& material);
    /// How many stages ForeseeMaterial has.
    static constexpr int kMaterialStages = 5;
    /// Asks the memory, without waiting, for what SetMaterial will read: stage 0 for the object's own
    /// fields, each later stage for what the stage before brought in, down through the children. A walk that
    /// gives many objects a material asks each for the stages in order, some objects ahead, so that the
    /// loads of many overlap rather than each waiting on the one before.
    virtual void ForeseeMaterial(int stage) const;

    /// Written by the renumbering of the tree, to the sprite view too; the greater is drawn on top.
    int sortingOrder() const { return _sortingOrder.value(); }
    void setSortingOrder(int order);
    /// Where the renumbering writes it; the view is listed with it (InputEventBridge).
    engine::SortingTarget& sortingTarget() { return _sortingOrder; }
    virtual const std::string& sortLayer() const { return _sortLayer; }
    virtual void setSortLayer(std::string layer);

    /// Null until there has been a sprite.
    const engine::Handle<engine::SpriteView>& render() const { return _render; }

    /// The engine node; null until it is made.
    engine::Handle<engine::Node> target;
    engine::Handle<InputEventBridge> targetBridge;
    bool isEngineObjectCreated = false;

protected:
    void setRender(engine::SpriteView* view);
    /// Sets one coordinate of the engine node's local position, if there is a node.
    void WriteCoordinate(int axis, double value);

    std::string _name;
    std::string _filter;
    std::string _sortLayer = "Default";
    engine::SpritePtr _sprite;
    engine::MaterialPtr _material;
    double _x = 0;
    double _y = 0;
    double _z = 0;
    double _scaleX = 1;
    double _scaleY = 1;
    double _scaleZ = 1;
    double _alpha = 1;
    bool _visible = true;

private:
    friend class DisplayObjectContainer;

    engine::SortingTarget _sortingOrder;
    engine::Handle<engine::SpriteView> _render;
    engine::Handle<DisplayObjectContainer> _parent;
    /// The container whose list holds this object.
    DisplayObjectContainer* _listedIn = nullptr;
};

/// What lies between DisplayObject and the containers.
using InteractiveObject = DisplayObject;

} // namespace brumvale
