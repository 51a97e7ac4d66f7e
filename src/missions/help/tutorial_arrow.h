#pragma once

#include "content/fwd.h"
#include "engine/input/pointer.h"
#include "engine/scene/component.h"
#include "engine/widgets/fwd.h"
#include "field/fwd.h"
#include "foundation/geometry/point.h"
#include "missions/fwd.h"
#include "transport/fwd.h"
#include "ui/tutorial/target_type.h"

#include <string_view>
#include <variant>
#include <vector>

namespace brumvale {

/// The one help arrow. It points at one thing, remembers the requirement that it serves and the touch that it
/// expects, and answers whether a touch was that one. Showing it anywhere ends the showing before.
class TutorialArrow : public engine::Component, public engine::PointerHandler {
public:
    using TargetTypeEnum = brumvale::TargetTypeEnum;
    using RotationEnum = brumvale::RotationEnum;
    enum class ModeEnum { None, Gui, ScrollRect, Field, FieldObject, Vehicle, Suspended };

    class ScrollRectSupport;

    /// What it points at. A Point is the first cell of an area; a component is the window that a suspended
    /// arrow waits for.
    using Target = std::variant<std::monostate, engine::Handle<engine::Node>,
                                engine::Handle<ScrollRectSupport>, Point, std::weak_ptr<GameFieldObject>,
                                std::weak_ptr<VehicleVO>, engine::Handle<engine::Component>>;
    /// What the expected touch is about.
    using Context =
        std::variant<std::monostate, std::weak_ptr<VehicleVO>, std::weak_ptr<RecipeVO>, std::weak_ptr<TripVO>,
                     std::weak_ptr<LibraryItem>, std::weak_ptr<GameFieldObject>>;

    /// Leaves it hidden.
    void Build();

    // ---- showing: the requirement may be null, and a `time` of 0 is no limit

    /// Throws for a null object, after ending the showing before.
    void ShowOnGui(MissionRequirement* requirement, engine::Node* object, TargetTypeEnum targetType,
                   bool obligatory, RotationEnum rotation = RotationEnum::Top, Context contextObject = {},
                   float time = 0.0f);
    /// `position` is in the space of the view's content.
    void ShowOnScrollRect(MissionRequirement* requirement, engine::ScrollView& scrollRect,
                          engine::Vec2 position, TargetTypeEnum targetType, bool obligatory,
                          RotationEnum rotation = RotationEnum::Top, Context contextObject = {});
    void ShowOnField(MissionRequirement* requirement, int px, int py, int sizeX, int sizeY, bool obligatory);
    void ShowOnFieldObject(MissionRequirement* requirement, const GameFieldObjectPtr& object,
                           bool obligatory);
    void ShowOnVehicle(MissionRequirement* requirement, const VehicleVOPtr& vehicle, bool obligatory,
                       float time = 0.0f);
    /// Notes a step whose window is not in front yet; UpdateSuspended takes it up.
    void ShowSuspended(MissionRequirement* requirement, Target targetObject, TargetTypeEnum targetType,
                       Context contextObject = {});
    void SetRequirement(MissionRequirement* requirement, Target targetObject, TargetTypeEnum targetType,
                        bool obligatory);
    void AttachToGui(engine::Node& target);

    /// Hides it and the vignette, and forgets everything.
    void Kill();
    /// Lets the requirement of a suspended arrow show its next step, or ends the arrow if that is fulfilled
    /// and its help has nothing left to show.
    void UpdateSuspended();
    void UpdateVisualState();
    /// Brings back the HUD's buttons if one of them is the target.
    void CheckHomeHud();

    // ---- state

    /// True while suspended too.
    bool Visible() const;
    void SetVisible(bool visible);
    /// Every action but the expected one is to be refused.
    bool Obligatory() const { return _obligatory; }
    /// It shows no picture and expects no touch until the next step.
    bool Suspended() const { return _suspended; }
    void SetSuspended(bool suspended);
    bool OutOfScreen() const { return _outOfScreen; }
    void SetOutOfScreen(bool outOfScreen);
    /// A window stands over its target: it is not drawn over that window, nor tapped through it.
    bool Covered() const { return _covered; }
    ModeEnum Mode() const { return _mode; }
    void SetMode(ModeEnum mode) { _mode = mode; }
    MissionRequirement* Requirement() const { return _requirement.get(); }
    TargetTypeEnum TargetType() const { return _targetType; }
    const Target& TargetObject() const { return _targetObject; }
    const Context& ContextObject() const { return _contextObject; }
    /// The target or the context if it is a T that still exists, else null.
    template <class T>
    std::shared_ptr<T> TargetAs() const {
        return Lock<T>(_targetObject);
    }
    template <class T>
    std::shared_ptr<T> ContextAs() const {
        return Lock<T>(_contextObject);
    }
    /// The node that the vignette is to show for the target; null for a Point or a window.
    engine::Node* TargetNode() const;

    /// The screen point at which an arrow on that side of the widget stands.
    static engine::Vec2 GetPosition(engine::Widget& rectangle, RotationEnum rotation);
    engine::Vec2 GetPosition(engine::Widget& rectangle) const { return GetPosition(rectangle, _rotation); }

    // ---- checks: all are false while it is hidden or suspended; otherwise a "no" is logged as a warning

    bool IsTargetCorrect(TargetTypeEnum targetType) const;
    bool IsTargetCorrect(TargetTypeEnum first, TargetTypeEnum second) const;
    bool IsTargetCorrect(const std::vector<TargetTypeEnum>& targetTypes) const;
    bool IsTargetCorrect(const RecipeVOPtr& recipe) const;
    bool IsTargetCorrect(const TripVOPtr& trip, TargetTypeEnum targetType) const;
    /// After a "no" these three also draw the eye to the target with the vignette.
    bool IsTargetCorrect(const GameFieldObjectPtr& object) const;
    bool IsTargetCorrect(const VehicleVOPtr& vehicle, TargetTypeEnum targetType) const;
    bool IsTargetCorrect(const LibraryItemPtr& item, TargetTypeEnum targetType) const;

    /// Over a field object or a vehicle, a click on the arrow counts as one on that.
    bool Takes(engine::Gesture gesture) const override { return gesture == engine::Gesture::Click; }
    void OnPointerClick(const engine::PointerEvent& event) override;
    void OnLateFrame() override;

private:
    template <class T, class Variant>
    static std::shared_ptr<T> Lock(const Variant& held) {
        const auto* link = std::get_if<std::weak_ptr<T>>(&held);
        return link ? link->lock() : nullptr;
    }

    void Attach(ModeEnum mode, engine::Node* container, RotationEnum rotation, bool canClick);
    void SetRotation(RotationEnum rotation);
    void SetCanClick(bool canClick);
    void HideOnFriendField();
    void HideUnderWindows();
    void Follow();
    engine::Vec3 WorldPoint() const;
    bool Expecting() const { return Visible() && !_suspended; }
    bool Matches(TargetTypeEnum targetType) const;
    bool Judge(bool correct, std::string_view what, bool showVignette) const;

    engine::Handle<engine::Image> _image;
    engine::Handle<engine::Node> _container;
    ModeEnum _mode = ModeEnum::None;
    engine::Handle<MissionRequirement> _requirement;
    TargetTypeEnum _targetType = TargetTypeEnum::UndefinedTarget;
    Target _targetObject;
    Context _contextObject;
    engine::Handle<engine::Node> _tempObjectOnField;
    engine::Handle<ScrollRectSupport> _tempObjectForScrollRect;
    RotationEnum _rotation = RotationEnum::Top;
    float _timeToKill = 0.0f;
    bool _obligatory = false;
    bool _suspended = false;
    bool _outOfScreen = false;
    bool _covered = false;
};

/// Keeps the arrow on a point of a scrolled list, and out of sight while that point is.
class TutorialArrow::ScrollRectSupport : public engine::Component {
public:
    void Initialize(engine::ScrollView& scrollRect, engine::Vec2 position);
    void UpdatePosition();
    void Kill();

    /// In the space of the view's content.
    engine::Vec2 Position() const { return _position; }

private:
    void StopListening();

    engine::Handle<engine::ScrollView> _scrollRect;
    engine::Vec2 _position{0.0f};
};

} // namespace brumvale
