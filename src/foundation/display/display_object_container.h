#pragma once

#include "foundation/display/display_object.h"

#include <span>
#include <vector>

namespace brumvale {

/// A display object that owns an ordered list of others and passes its alpha, filter and material on to them.
/// Index 0 is the bottom. The order is kept by the engine nodes, the other way round: the top child's node is
/// the first sibling, and plain nodes added below this one's lie under all the children.
class DisplayObjectContainer : public InteractiveObject {
public:
    ~DisplayObjectContainer() override;

    virtual int numChildren() const { return static_cast<int>(_children.size()); }
    /// Bottom first as they were inserted: setChildIndex and setChildOrder do not change this list.
    const std::vector<DisplayObjectPtr>& children() const { return _children; }

    /// Puts the child on top, taking it out of any container that held it. Returns it; null is ignored.
    template <class Child>
    std::shared_ptr<Child> addChild(std::shared_ptr<Child> child) {
        addChildAt(child, numChildren());
        return child;
    }
    /// An index out of range means the nearest end.
    DisplayObjectPtr addChildAt(DisplayObjectPtr child, int index);

    /// Parks the child's node for the next time it is added, and returns the container's share of it. Of an
    /// object that is not a child only the parent link is cleared.
    DisplayObjectPtr removeChild(DisplayObject* child);
    DisplayObjectPtr removeChild(const DisplayObjectPtr& child) { return removeChild(child.get()); }
    DisplayObjectPtr removeChildAt(int index) { return removeChild(getChildAt(index)); }

    bool contains(const DisplayObject* child) const { return child && child->_listedIn == this; }
    bool contains(const DisplayObjectPtr& child) const { return contains(child.get()); }

    /// Null when there is none.
    DisplayObjectPtr getChildAt(int index) const;
    /// By position in the insertion list, counted from the top; null outside it.
    DisplayObjectPtr getChildAtIndex(int position) const;
    /// -1 for an object that is not a child. Takes time in proportion to the number of children.
    int getChildIndex(const DisplayObject* child) const;
    int getChildIndexUnsafety(const DisplayObject* child) const;
    virtual void setChildIndex(DisplayObject* child, int index);
    /// Reorders these children, in one pass, among the places that they hold now. Throws unless each is a
    /// child and is named once.
    void setChildOrder(std::span<DisplayObject* const> backToFront);

    /// Asks for the draw order of the whole tree to be renumbered.
    static void updateTree();

    void setAlpha(double alpha) override;
    void setFilter(std::string_view filter) override;
    void SetMaterial(const engine::MaterialPtr& material) override;
    /// The children's stages follow the object's own two, so a child is asked for fewer of them.
    void ForeseeMaterial(int stage) const override;

private:
    void Unlist(DisplayObject& child);

    std::vector<DisplayObjectPtr> _children;
};

/// The plain container that the game's visual classes derive from.
class FSprite : public DisplayObjectContainer {};

} // namespace brumvale
