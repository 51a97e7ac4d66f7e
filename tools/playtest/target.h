#pragma once

#include "engine/core/math.h"
#include "field/geometry/cell.h"

#include <memory>
#include <optional>
#include <string>

namespace brumvale::engine {
class Node;
}

namespace brumvale::playtest {

class Words;

/// What the pointer is going to do at a target.
enum class Purpose {
    Tap,
    /// Start a drag.
    Grab,
    /// Pass over it or end there, during a drag.
    Pass
};

/// The screen point at which a target can be had, or else why there is none.
struct Aim {
    std::optional<engine::Vec2> point;
    std::string obstacle;
};

/// Something on the screen that a script names. It is looked for anew each time.
class Target {
public:
    /// PATH, text "TEXT", cell X Y, point X Y, guest or guest bubble.
    static std::shared_ptr<Target> Read(Words& words);
    static std::shared_ptr<Target> AtPath(std::string path);

    virtual ~Target() = default;

    /// As the script has it.
    virtual std::string name() const = 0;
    virtual bool IsVisible() const = 0;
    virtual Aim Find(Purpose purpose) const = 0;
    /// Scrolls its list, or pans the camera, to show it.
    virtual void BringIntoView() const {}
    /// Set for a place on the field.
    virtual std::optional<Cell> cell() const { return std::nullopt; }
};

using TargetPtr = std::shared_ptr<Target>;

Aim AimAtNode(engine::Node& node, Purpose purpose);

} // namespace brumvale::playtest
