/*
 * Moves a pedestrian over road pieces with a small state machine that OnFrame drives. StartWalk
 * and StartMove choose the action and both end in Go, which resets what an earlier use left behind
 * and begins the fade-in. From then on Walking or Crossing runs, depending on `_actionType`; a
 * walk that ends at a crosswalk switches to crossing midway. Enter changes the state together with
 * the animation, and StepOnto keeps `_gfo` and the parent node in step. Kill only emits a signal,
 * so removal is up to whoever listens.
 */
#include "fieldview/life/animated_pedestrians.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/render/sprite_view.h"
#include "field/game_field.h"
#include "field/geometry/iso_math.h"
#include "field/object/game_field_object.h"
#include "field/roads/field_vehicle.h"
#include "field/roads/road_data.h"
#include "fieldview/daylight/materials_manager.h"
#include "fieldview/life/animated_sprites.h"
#include "fieldview/life/debug_line.h"
#include "foundation/core/game.h"

#include <array>

namespace brumvale {
namespace {

using engine::Vec2;

constexpr float kSpeedMin = 8.0f;
constexpr float kSpeedMax = 11.0f;
constexpr float kHurrySpeed = 16.0f;
constexpr float kWaitingSeconds = 1.0f;

// Fading in takes 0.9 / 0.2 = 4.5 seconds on a walk and 2.25 at a crossing. Fading out stops at
// 0.3, after 3.5 or 1.75 seconds.
constexpr float kFirstAlpha = 0.1f;
constexpr float kLastAlpha = 0.3f;
constexpr float kWalkFadeRate = 0.2f;
constexpr float kCrossFadeRate = 0.4f;

constexpr float kStepRadius = 1.0f;
constexpr float kKerbRadius = 2.0f;
constexpr float kFarSideRadius = 3.0f;
/// In cells from the piece's corner, on a road that runs along x.
constexpr Vec2 kKerb{0.8f, 0.0f};
// Both offsets swap x and y on a road that runs the other way; see PointOnCrossing.
constexpr Vec2 kFarSide{1.0f, 2.0f};

/// By Direction.
constexpr std::array<const char*, Direction::kCount> kFacings{"up", "right", "down", "left"};
constexpr std::array kLooks{"pers_01/pers_01", "pers_02/pers_02", "pers_04/pers_04", "pers_06/pers_06"};

/// The animations of each look; a look without pictures has none.
class PedestrianLooks : public engine::System {
public:
    PedestrianLooks() {
        for (std::size_t i = 0; i < kLooks.size(); ++i) {
            // A std::string, since "idle_" + facing could not join two plain character pointers.
            for (const std::string facing : kFacings) {
                AddLoop(i, "idle_" + facing, kIdleFrameSeconds);
                AddLoop(i, "walk_" + facing, kWalkFrameSeconds);
            }
        }
    }

    const engine::AnimatorController& Pick() const {
        return _controllers[engine::RandomRange(0, static_cast<int>(_controllers.size()))];
    }

private:
    static constexpr float kIdleFrameSeconds = 0.9f;
    static constexpr float kWalkFrameSeconds = 0.13f;

    // The state's name must match what GetTrigger builds, such as "walk_left", or the animation is
    // never asked for. A loop without frames is left out of the controller.
    void AddLoop(std::size_t look, const std::string& name, float frameSeconds) {
        auto frames = LoadFrames(std::string("templates/pers/") + kLooks[look] + "/" + name + "_");
        if (frames.empty()) {
            return;
        }
        auto state =
            engine::anim::State(name, engine::anim::Flipbook(std::move(frames), frameSeconds)).Loop();
        _controllers[look].Set(name == "idle_down" ? state.Initial() : state);
    }

    std::array<engine::AnimatorController, kLooks.size()> _controllers;
};

bool IsDirection(int direction) {
    return direction >= 0 && direction < Direction::kCount;
}

bool IsAlongX(int direction) {
    return direction == Direction::NW || direction == Direction::SE;
}

// For a piece at cell (3, 5) the kerb is at (3.8, 5) if the direction runs along x, else at (3,
// 5.8). An invalid direction gives the piece's own corner.
Vec2 PointOnCrossing(const GameFieldObject& piece, int direction, Vec2 alongX) {
    Vec2 iso = IsoMath::ToVector2(piece.cell());
    if (IsDirection(direction)) {
        iso += IsAlongX(direction) ? alongX : Vec2(alongX.y, alongX.x);
    }
    return IsoMath::ToWorld(iso.x, iso.y);
}

/// Whether the piece has a vehicle on it that is drawn behind a walker.
bool PassesBehindWalkers(const GameFieldObjectRoadData* road) {
    const FieldVehiclePtr vehicle = road ? road->vehicle() : nullptr;
    const FieldVehicleSpritePtr sprite = vehicle ? vehicle->FieldSprite() : nullptr;
    return sprite && sprite->direction() == Direction::NW;
}

} // namespace

AnimatedPedestrians& AnimatedPedestrians::Create() {
    engine::Node& node = engine::Node::Create("Pedestrian");
    auto& pedestrian = node.Add<AnimatedPedestrians>();
    pedestrian._sprite = node.Add<engine::SpriteView>();
    pedestrian._animator = node.Add<engine::Animator>();
    return pedestrian;
}

// If the first step has no piece, the path is kept but the pedestrian is not moved onto anything.
void AnimatedPedestrians::SetPath(PedestrianPath path) {
    _path = std::move(path);
    _pathIndex = 0;
    if (_path.Roads.empty() || !_path.Roads.front().gfo) {
        engine::LogError("Объект не найден");
        return;
    }
    StepOnto(*_path.Roads.front().gfo, false);
}

void AnimatedPedestrians::StartWalk() {
    _actionType = ACTION_WALK;
    _activeRoad = _path.Roads.empty() ? PedestrianStep{} : _path.Roads.front();
    Go();
}

// The empty `_activeRoad` tells the later steps that no walk came before. The mark set on the road
// here is cleared on reaching the kerb.
void AnimatedPedestrians::StartMove() {
    _actionType = ACTION_CROSS;
    _activeRoad = {};
    if (GameFieldObjectRoadData* road = RoadData()) {
        road->SetStartedPedestrians(1);
    }
    Go();
}

// Needs `_actionType`, `_direction` and `_gfo` to be set already, since both targets are worked
// out from them. The state is assigned directly and not through Enter, so no trigger is sent at
// the start.
void AnimatedPedestrians::Go() {
    if (!_gfo) {
        Kill();
        return;
    }
    StepOnto(*_gfo, false);
    _animator->SetController(engine::Scene::Get<PedestrianLooks>().Pick());
    DisplayObject& ground = _gfo->groundSprite() ? *_gfo->groundSprite() : static_cast<DisplayObject&>(*_gfo);
    node().SetWorldPosition(Vec2(ground.node().worldPosition()));
    _sprite->SetAlpha(kFirstAlpha);
    UpdateRendererMaterial();
    TakeOrderOfPiece();
    _posTargetWalk = TargetWalk();
    _posTargetCross = TargetCross();
    _state = STATE_APPEARS;
    // They may have been removed while waiting or hurrying; a leftover `_backSpeed` would make
    // CrossRoad restore the speed of an earlier use.
    _timer = _backSpeed = 0.0f;
    speed = engine::RandomRange(kSpeedMin, kSpeedMax);
}

void AnimatedPedestrians::UpdateRendererMaterial() {
    if (const auto materials = Game::Facade::GetMaterialsManager()) {
        _sprite->SetMaterial(materials->GameFieldObjectMaterial());
    }
}

void AnimatedPedestrians::OnFrame() {
    if (_state == STATE_NONE) {
        return;
    }
    if (!_gfo) {
        Kill();
        return;
    }
    if (_actionType == ACTION_WALK) {
        Walking();
    } else {
        Crossing();
    }
    // Comes last, because the step just taken may have changed the piece or the place among its
    // children.
    TakeOrderOfPiece();
}

void AnimatedPedestrians::Walking() {
    if (_state == STATE_APPEARS) {
        if (FadeIn(kWalkFadeRate)) {
            Enter(STATE_WALK);
        }
    } else if (_state == STATE_WALK) {
        if (MoveTo(_posTargetWalk, kStepRadius)) {
            OnLegWalked();
        }
    } else if (_state == STATE_DISAPPEARS) {
        FadeOut(kWalkFadeRate);
    }
}

// With three steps, arriving at indices 0 and 1 leads on to the next, and arriving at 2 ends the
// walk, at a crosswalk or by fading out. A step without a piece keeps the old `_gfo`; its target
// is then the spot already reached, and the next frame moves on.
void AnimatedPedestrians::OnLegWalked() {
    if (_pathIndex < _path.Steps() - 1) {
        _activeRoad = _path.Roads[++_pathIndex];
        if (GameFieldObject* piece = _activeRoad.gfo.get()) {
            StepOnto(*piece, PassesBehindWalkers(piece->roadData().get()));
        }
        Enter(STATE_WALK);
    } else if (_path.HaveCrosswalk()) {
        // The action and direction must change before Enter, whose trigger depends on them, and
        // before the targets below, which now become the kerb and the far side.
        _actionType = ACTION_CROSS;
        _direction = IsAlongX(_activeRoad.direction) ? Direction::SE : Direction::SW;
        Enter(STATE_WALK_TO_CROSS);
    } else {
        Enter(STATE_DISAPPEARS);
    }
    _posTargetWalk = TargetWalk();
    _posTargetCross = TargetCross();
}

void AnimatedPedestrians::Crossing() {
    switch (_state) {
    case STATE_APPEARS:
        if (FadeIn(kCrossFadeRate)) {
            Enter(STATE_WALK_TO_CROSS);
        }
        break;
    case STATE_WALK_TO_CROSS:
        // Only after a walk. Repeating it each frame keeps them the first child, on which
        // TakeOrderOfPiece relies.
        if (_activeRoad.gfo) {
            StepOnto(*_activeRoad.gfo, true);
        }
        if (MoveTo(_posTargetWalk, kKerbRadius)) {
            Enter(STATE_WAIT);
            if (GameFieldObjectRoadData* road = RoadData()) {
                road->SetStartedPedestrians(0);
            }
        }
        break;
    case STATE_WAIT:
        WaitAtKerb();
        break;
    case STATE_CROSS:
        CrossRoad();
        break;
    case STATE_DISAPPEARS:
        FadeOut(kCrossFadeRate);
        break;
    default:
        break;
    }
}

// A vehicle halts the count but does not reset it: 0.6 seconds waited before it came still count
// once it has gone.
void AnimatedPedestrians::WaitAtKerb() {
    if (IsVehicleOnCrossing()) {
        return;
    }
    _timer += engine::Time().delta;
    if (_timer <= kWaitingSeconds) {
        return;
    }
    _timer = 0.0f;
    if (GameFieldObjectRoadData* road = RoadData()) {
        road->SetPedestrians(road->Pedestrians() + 1);
    }
    Enter(STATE_CROSS);

    // After a walk this is the crosswalk's own cell; otherwise it is the cell in which the
    // crossing will end.
    const Cell cell = _activeRoad.gfo ? _activeRoad.gfo->cell()
                                      : IsoMath::Floor(Vec2(IsoMath::ToIso({_posTargetCross, 0.0f})));
    const GameFieldObjectPtr found = _gfo->field ? _gfo->field->Mask().GetObjectAt(cell) : nullptr;
    if (found && _activeRoad.gfo) {
        StepOnto(*found, true);
    } else if (found) {
        // Drawn with what stands beyond the road, but still counted on the crosswalk.
        node().SetParent(&found->node(), engine::Keep::WorldPlacement);
        node().MoveToFirst();
    }
}

void AnimatedPedestrians::CrossRoad() {
    const bool hurry = IsVehicleOnCrossing();
    // `_backSpeed` doubles as the flag for hurrying. At speed 9, a vehicle makes it 9 and the
    // speed 16; once the road is free the speed is 9 again and `_backSpeed` 0. Testing it keeps
    // the 16 from being saved as their own speed on the next frame.
    if (hurry && _backSpeed == 0.0f) {
        _backSpeed = std::exchange(speed, kHurrySpeed);
    } else if (!hurry && _backSpeed != 0.0f) {
        speed = std::exchange(_backSpeed, 0.0f);
    }
    if (MoveTo(_posTargetCross, kFarSideRadius)) {
        if (GameFieldObjectRoadData* road = RoadData()) {
            road->SetPedestrians(0);
        }
        Enter(STATE_DISAPPEARS);
    }
}

bool AnimatedPedestrians::IsVehicleOnCrossing() const {
    // Goes by the node's name, so a vehicle's sprite must be called exactly this to be noticed.
    // `_gfo` must be set, which OnFrame checks first.
    return _gfo->node().Find("VehicleSprite") != nullptr;
}

// Null without a piece or when the piece has no road data, so callers test it.
GameFieldObjectRoadData* AnimatedPedestrians::RoadData() const {
    return _gfo ? _gfo->roadData().get() : nullptr;
}

Vec2 AnimatedPedestrians::TargetWalk() const {
    return _actionType == ACTION_WALK ? Vec2(IsoMath::ToWorld(_gfo->cell()))
                                      : PointOnCrossing(*_gfo, _direction, kKerb);
}

Vec2 AnimatedPedestrians::TargetCross() const {
    return _actionType == ACTION_WALK ? Vec2(0.0f) : PointOnCrossing(*_gfo, _direction, kFarSide);
}

// On arrival the last step is not taken, so they stop short of the target. With radius 3 and a
// step of 0.8, someone 3.7 away would come to 2.9: that counts as arrived, and they stay at 3.7.
bool AnimatedPedestrians::MoveTo(Vec2 target, float arrivalRadius) {
    const Vec2 next = engine::MoveTowards(Vec2(node().worldPosition()), target, speed * engine::Time().delta);
    if (engine::Length(next - target) < arrivalRadius) {
        return true;
    }
    node().SetWorldPosition(next);
    return false;
}

bool AnimatedPedestrians::FadeIn(float rate) {
    _sprite->SetAlpha(std::min(1.0f, _sprite->color().a + rate * engine::Time().delta));
    return _sprite->color().a >= 1.0f;
}

void AnimatedPedestrians::FadeOut(float rate) {
    _sprite->SetAlpha(_sprite->color().a - rate * engine::Time().delta);
    if (_sprite->color().a <= kLastAlpha) {
        // Cleared before Kill, so that a listener that starts them again at once does not have its
        // new state overwritten.
        _state = STATE_NONE;
        Kill();
    }
}

void AnimatedPedestrians::Enter(Phase state) {
    // Set first, because GetTrigger reads it.
    _state = state;
    // Walking straight on keeps its stride.
    if (const std::string trigger = GetTrigger(); trigger != _animator->CurrentState()) {
        _animator->SetTrigger(trigger);
    }
}

std::string AnimatedPedestrians::GetTrigger() const {
    if (_actionType == ACTION_WALK) {
        if (!IsDirection(_activeRoad.direction)) {
            return "";
        }
        return std::string(_state == STATE_WALK ? "walk_" : "idle_") + kFacings[_activeRoad.direction];
    }
    if (!IsDirection(_direction) || _state == STATE_WALK) {
        return "";
    }
    const bool walks = _state == STATE_WALK_TO_CROSS || _state == STATE_CROSS;
    const bool facesAcross = _state == STATE_WAIT || _state == STATE_CROSS || _state == STATE_DISAPPEARS;
    // Crossing uses two facings only. With `_direction` SE they walk to the kerb facing SE, then
    // wait and cross facing SW; with SW it is the other way round.
    const int facing = IsAlongX(_direction) == facesAcross ? Direction::SW : Direction::SE;
    return std::string(walks ? "walk_" : "idle_") + kFacings[facing];
}

void AnimatedPedestrians::StepOnto(GameFieldObject& piece, bool inFront) {
    _gfo = piece;
    // Changing parents keeps the world position, so they do not jump when passing from one piece
    // to the next.
    if (node().parent() != &piece.node()) {
        node().SetParent(&piece.node(), engine::Keep::WorldPlacement);
    }
    if (inFront) {
        node().MoveToFirst();
    }
}

// Renumbering the whole field at every step would cost too much, so they borrow an order: that of the piece,
// or, as its first child, of the foremost thing on it.
void AnimatedPedestrians::TakeOrderOfPiece() {
    if (!_gfo) {
        return;
    }
    int order = _gfo->sortingOrder();
    if (node().parent() && node().SiblingIndex() == 0) {
        for (const auto* other : node().parent()->GetAllBelow<engine::Drawable>(engine::Search::ActiveOnly)) {
            // Other pedestrians are skipped, or two on one piece would each climb above the other
            // frame after frame. With the piece at 10 and a sprite of the same layer at 14, the
            // order becomes 15.
            if (other->sortLayer() == _sprite->sortLayer() && !other->node().Get<AnimatedPedestrians>()) {
                order = std::max(order, other->sortOrder() + 1);
            }
        }
    }
    _sprite->SetSortOrder(order);
}

void AnimatedPedestrians::highlightPedestrian() const {
    constexpr std::array<std::uint32_t, Direction::kCount> kColors{0xFF0000, 0x0000FF, 0xFFFF00, 0xFFFFFF};
    for (int direction = 0; _gfo && direction < Direction::kCount; ++direction) {
        DrawDebugLine(_gfo->cell(), _gfo->cell() + Direction::getCoordsByDirection(direction),
                      engine::Color::Hex(kColors[direction]));
    }
}

} // namespace brumvale
