#include "fieldview/daylight/object_concealer.h"

#include "content/catalogue/library_item.h"
#include "content/globals/game_constants.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/scene/clock.h"
#include "field/object/game_field_object.h"

#include <algorithm>
#include <glm/common.hpp>
#include <limits>
#include <unordered_set>

namespace brumvale {
namespace {

/// How far past the box of its footprint and height an object's pictures, pop-ups and markers may reach, in
/// its own units: road signs stand well above their cell, and pop-ups float above the buildings.
constexpr float kReachAbove = 256.0f;
constexpr float kReachAside = 128.0f;
constexpr float kReachBelow = 64.0f;

/// The objects lie scattered in memory and the listing does little with each: asking for the lines that it
/// reads this far ahead lets their loads overlap rather than follow one another.
constexpr std::size_t kFetchAhead = 8;
constexpr std::size_t kCacheLine = 64;
/// The display object's own fields that the listing reads, material, place, scale and container, lie in the
/// object's first lines.
constexpr std::size_t kDisplayLines = 5;
/// How many objects apart the stages of asking for what SetMaterial reads are. Giving an object the material
/// follows a handle or a pointer for each of its sprites, one after another.
constexpr std::ptrdiff_t kMaterialStagesApart = 2;

void FetchListed(const GameFieldObject& object) {
    const auto* start = reinterpret_cast<const char*>(&object);
    for (std::size_t line = 0; line < kDisplayLines; ++line) {
        __builtin_prefetch(start + line * kCacheLine);
    }
    __builtin_prefetch(&object.libraryItem());
    __builtin_prefetch(&object.boundingRect());
}

/// Where the objects of one container stand in the world. Most of the field is in one container, whose place
/// is read once rather than for each object.
struct ContainerPlace {
    const DisplayObjectContainer* container = nullptr;
    const engine::Affine* toWorld = nullptr;
};

/// Where the object's pictures may be drawn, in the world. Worked out from the object's own place in its
/// container rather than from its node: on a large field the nodes, scattered in memory, would cost more to
/// reach than all the rest of the listing.
engine::Rect ReachOf(GameFieldObject& object, ContainerPlace& last) {
    if (const DisplayObjectContainer* container = object.parent(); container != last.container) {
        last.container = container;
        last.toWorld = container && container->target ? &container->target->ToWorld() : nullptr;
    }
    if (!last.toWorld) {
        // Anywhere, then: it is concealed at once.
        return {engine::Vec2(-std::numeric_limits<float>::max()),
                engine::Vec2(std::numeric_limits<float>::max())};
    }
    // The box is in display units, which grow downward; the node's grow upward.
    const Rectangle& box = object.boundingRect();
    const double scaleX = object.scaleX();
    const double scaleY = object.scaleY();
    const auto [left, right] = std::minmax({box.left() * scaleX, box.right() * scaleX});
    const auto [low, high] = std::minmax({-box.bottom() * scaleY, -box.top() * scaleY});
    const engine::Vec2 place(object.DisplayObject::x(), object.DisplayObject::y());
    const engine::Rect local{
        place + engine::Vec2(static_cast<float>(left) - kReachAside, static_cast<float>(low) - kReachBelow),
        place +
            engine::Vec2(static_cast<float>(right) + kReachAside, static_cast<float>(high) + kReachAbove)};
    const engine::Affine& toWorld = *last.toWorld;
    if (toWorld.xAxis.y == 0.0f && toWorld.yAxis.x == 0.0f) {
        // Upright, as the field is: the corners alone say where the box goes.
        const engine::Vec2 one = toWorld.Apply(local.min);
        const engine::Vec2 other = toWorld.Apply(local.max);
        return {glm::min(one, other), glm::max(one, other)};
    }
    return toWorld.Apply(local);
}

} // namespace

ObjectConcealer::ObjectConcealer(engine::MaterialPtr normalMaterial, engine::MaterialPtr hiddenMaterial,
                                 float concealSpeed)
    : _normalMaterial(std::move(normalMaterial)), _hiddenMaterial(std::move(hiddenMaterial)),
      _concealSpeed(concealSpeed) {}

void ObjectConcealer::OnCreate() {
    SetProgress(0.0f);
}

void ObjectConcealer::ConcealObjects(const GameFieldObjects& objects) {
    // Those that still wait from an earlier call keep their place in the list.
    const bool someWaited = _waiting > 0;
    std::unordered_set<const GameFieldObject*> waiting;
    if (someWaited) {
        for (const Waiting& each : _waitingObjects) {
            waiting.insert(_concealedObjects[each.place].object.lock().get());
        }
    }
    _concealedObjects.reserve(_concealedObjects.size() + objects.size());
    _waitingObjects.reserve(_waitingObjects.size() + objects.size());
    // What can be seen now gets the hidden material at once, the rest from the end of the frame on.
    const engine::Rect view = engine::Camera::Main().View();
    ContainerPlace container;
    bool concealing = false;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (i + kFetchAhead < objects.size() && objects[i + kFetchAhead]) {
            FetchListed(*objects[i + kFetchAhead]);
        }
        const GameFieldObjectPtr& object = objects[i];
        if (!object || object->libraryItem()->id == GameConstants::DIRT) {
            continue;
        }
        concealing = true;
        if (object->Material() == _hiddenMaterial || (someWaited && waiting.contains(object.get()))) {
            continue;
        }
        const engine::Rect reach = ReachOf(*object, container);
        const bool seen = reach.Overlaps(view);
        _concealedObjects.push_back({.object = object, .waiting = !seen});
        if (seen) {
            _seen.push_back(object.get());
        } else {
            _waitingObjects.push_back({reach, static_cast<std::uint32_t>(_concealedObjects.size() - 1)});
            ++_waiting;
        }
    }
    // Given the material apart from the listing, in the same order, so that what each will read can be asked
    // for ahead. `objects` holds them meanwhile.
    ConcealSeen();
    // Those of the earlier call may have come into view meanwhile.
    if (someWaited) {
        ConcealWaiting(0);
    }
    // Once for the whole field rather than for each object.
    if (concealing) {
        SetConcealed(true);
    }
}

void ObjectConcealer::ConcealObject(const GameFieldObjectPtr& object) {
    Conceal(object);
    SetConcealed(true);
}

void ObjectConcealer::Conceal(const GameFieldObjectPtr& object) {
    // Only this gives a field object the hidden material, so one that has it is in the list already. A new
    // picture comes with the normal material, and its object is listed again here, which does no harm.
    if (!object || object->Material() == _hiddenMaterial) {
        return;
    }
    if (_waiting > 0) {
        const auto listed = std::ranges::find_if(_concealedObjects, [&](const Concealed& concealed) {
            return concealed.waiting && concealed.object.lock() == object;
        });
        if (listed != _concealedObjects.end()) {
            listed->waiting = false;
            --_waiting;
            // Its record among the waiting goes with it, so that the walk at the end of each frame reads only
            // those that wait.
            const auto place = static_cast<std::uint32_t>(listed - _concealedObjects.begin());
            std::erase_if(_waitingObjects, [&](const Waiting& each) { return each.place == place; });
            ConcealNow(object);
            return;
        }
    }
    _concealedObjects.push_back({.object = object});
    SetGameFieldObjectMaterial(object, _hiddenMaterial);
}

void ObjectConcealer::ConcealNow(const GameFieldObjectPtr& object) {
    // One that has been taken in hand since is shown as it is, as it would have been had it been concealed
    // with the rest.
    if (object && !object->inHand()) {
        SetGameFieldObjectMaterial(object, _hiddenMaterial);
    }
}

void ObjectConcealer::ConcealSeen() {
    constexpr int kStages = DisplayObject::kMaterialStages;
    const auto count = static_cast<std::ptrdiff_t>(_seen.size());
    for (std::ptrdiff_t i = -kMaterialStagesApart * kStages; i < count; ++i) {
        for (int stage = 0; stage < kStages; ++stage) {
            const std::ptrdiff_t at = i + kMaterialStagesApart * (kStages - stage);
            if (at >= 0 && at < count) {
                _seen[static_cast<std::size_t>(at)]->ForeseeMaterial(stage);
            }
        }
        if (GameFieldObject* object = i >= 0 ? _seen[static_cast<std::size_t>(i)] : nullptr;
            object && !object->inHand()) {
            object->SetMaterial(_hiddenMaterial);
        }
    }
    _seen.clear();
}

void ObjectConcealer::ConcealWaiting() {
    ConcealWaiting(_concealedAFrame);
}

void ObjectConcealer::ConcealWaiting(int budget) {
    if (_waitingObjects.empty()) {
        return;
    }
    const engine::Rect view = engine::Camera::Main().View();
    // Those that still wait move up in place, keeping their order.
    auto kept = _waitingObjects.begin();
    std::vector<GameFieldObjectPtr> held;
    for (const Waiting& each : _waitingObjects) {
        if (each.reach.Overlaps(view) || budget-- > 0) {
            Concealed& concealed = _concealedObjects[each.place];
            concealed.waiting = false;
            --_waiting;
            if (GameFieldObjectPtr object = concealed.object.lock()) {
                _seen.push_back(object.get());
                held.push_back(std::move(object));
            }
        } else {
            *kept++ = each;
        }
    }
    _waitingObjects.erase(kept, _waitingObjects.end());
    ConcealSeen();
}

GameFieldObjects ObjectConcealer::ConcealedObjects() const {
    GameFieldObjects objects;
    for (const Concealed& concealed : _concealedObjects) {
        if (GameFieldObjectPtr object = concealed.object.lock(); object && !concealed.waiting) {
            objects.push_back(std::move(object));
        }
    }
    return objects;
}

void ObjectConcealer::RevealAll() {
    for (const Concealed& concealed : std::exchange(_concealedObjects, {})) {
        // One that waits has kept the normal material.
        if (!concealed.waiting) {
            SetGameFieldObjectMaterial(concealed.object.lock(), _normalMaterial);
        }
    }
    _waitingObjects.clear();
    _waiting = 0;
    SetConcealed(false);
}

void ObjectConcealer::RevealObject(const GameFieldObjectPtr& object) {
    // The places of the waiting follow the list as it closes up.
    constexpr auto kGone = std::numeric_limits<std::uint32_t>::max();
    std::vector<std::uint32_t> moved(_concealedObjects.size(), kGone);
    std::uint32_t next = 0;
    for (std::size_t i = 0; i < _concealedObjects.size(); ++i) {
        const Concealed& concealed = _concealedObjects[i];
        if (!concealed.object.owner_before(object) && !object.owner_before(concealed.object)) {
            _waiting -= concealed.waiting;
        } else {
            moved[i] = next++;
        }
    }
    std::erase_if(_waitingObjects, [&](Waiting& each) {
        each.place = moved[each.place];
        return each.place == kGone;
    });
    for (std::size_t i = 0; i < moved.size(); ++i) {
        if (moved[i] != kGone && moved[i] != i) {
            _concealedObjects[moved[i]] = std::move(_concealedObjects[i]);
        }
    }
    _concealedObjects.resize(next);
    SetGameFieldObjectMaterial(object, _normalMaterial);
}

void ObjectConcealer::SetGameFieldObjectMaterial(const GameFieldObjectPtr& object,
                                                 const engine::MaterialPtr& material) {
    if (object) {
        object->SetMaterial(material);
    }
}

void ObjectConcealer::SetConcealed(bool concealed) {
    _concealed = concealed;
    UpdateEnabled();
}

void ObjectConcealer::SetProgress(float progress) {
    _progress = engine::Clamp01(progress);
    _hiddenMaterial->SetFloat("_Progress", _progress);
    UpdateEnabled();
}

void ObjectConcealer::UpdateEnabled() {
    SetEnabled(_concealed ? _progress < 1.0f : _progress > 0.0f);
}

void ObjectConcealer::OnFrame() {
    SetProgress(_progress + (_concealed ? _concealSpeed : -_concealSpeed) * engine::Time().delta);
}

void ObjectConcealer::OnLateFrame() {
    if (_concealedObjects.empty()) {
        SetProgress(0.0f);
    }
}

} // namespace brumvale
