/*
 * Places field missions on buildings and keeps their markers in step as missions and buildings
 * change. A new mission is classified, then bound to a free building that suits its kind; if that
 * fails it waits and is tried again when a building is placed or replaced. The list of carried
 * missions is the centre: a building counts as taken while it has an entry there, and removing the
 * entry frees it. Missions that have once found a building are also kept in the archive, which
 * answers whether a mission is a field mission.
 */
#include "missions/field/field_missions.h"

#include "content/catalogue/library.h"
#include "content/catalogue/modifier_data.h"
#include "content/catalogue/shop_data.h"
#include "content/globals/vantrel_globals.h"
#include "engine/core/log.h"
#include "field/object/game_field_object.h"
#include "foundation/icons/sprites_list.h"
#include "missions/mission/mission.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace brumvale {

namespace {

using Kind = FieldMissionKind;

/// Finds one placed building; a search may pass over the buildings that carry a mission already.
using Search = std::function<GameFieldObjectPtr(const std::function<bool(const GameFieldObject&)>& isFree)>;

/// The first placed object of the first catalogue building that fits and has one; with onlyFree, of the
/// buildings that fit, the first placed object that is free.
GameFieldObjectPtr FindPlaced(const std::function<bool(const LibraryItem&)>& fits,
                              const std::function<bool(const GameFieldObject&)>& isFree, bool onlyFree) {
    for (const LibraryItemPtr& item : Library::instance().buildings()) {
        if (!fits(*item)) {
            continue;
        }
        // Without onlyFree the first placed object is returned even if it is taken, so the caller
        // has to test it, as PickBuilding does.
        for (GameFieldObject* object : item->linkedObjects<GameFieldObject>()) {
            if (!onlyFree || isFree(*object)) {
                return object->Shared();
            }
        }
    }
    return nullptr;
}

// An item without modifier data counts as 0, so the searches that ask for at least 1 pass it over.
int Modifier(const LibraryItem& item, int LibraryItemModifierData::*field) {
    return item.modifierData ? item.modifierData.get()->*field : 0;
}

// Gives one fixed building, taken or not: if the first office carries a mission, a second office
// is not tried. FirstFree goes on to the next object instead.
Search First(std::function<bool(const LibraryItem&)> fits) {
    return [fits = std::move(fits)](const auto& isFree) { return FindPlaced(fits, isFree, false); };
}

Search FirstFree(std::function<bool(const LibraryItem&)> fits) {
    return [fits = std::move(fits)](const auto& isFree) { return FindPlaced(fits, isFree, true); };
}

// These searches are set up at program start but read the catalogue only when they are called, so
// it need not be loaded earlier.
const Search kMainBuilding =
    First([](const LibraryItem& item) { return Modifier(item, &LibraryItemModifierData::government) >= 1; });
// Matches the text anywhere in the id, so "office_l1" and "old_office_l2" would both fit.
const Search kOffice =
    First([](const LibraryItem& item) { return item.id.find("office_l") != std::string::npos; });
const Search kWarehouse = First([](const LibraryItem& item) {
    return Modifier(item, &LibraryItemModifierData::warehouseCapacity) >= 1 ||
           Modifier(item, &LibraryItemModifierData::warehouse2Capacity) >= 1;
});
const Search kGarage = First([](const LibraryItem& item) {
    return item.modifierData && item.modifierData->garageType != 0 && item.id != "aerostat_take_off_area";
});
const Search kFreeResidence = FirstFree([](const LibraryItem& item) {
    return Modifier(item, &LibraryItemModifierData::population) >= 1 && item.shopData &&
           item.shopData->tabHouses > 0;
});
const Search kFreeBusiness = FirstFree([](const LibraryItem& item) {
    return item.modifierData && item.shopData && item.shopData->tabCommerce > 0;
});

// The order is the order of preference: PickBuilding takes the first candidate that is free. A
// warehouse mission does not fall back on a residence, and Undefined has no candidates. The
// pointers lead to the constants above, which live as long as the program.
std::vector<const Search*> CandidatesFor(Kind kind) {
    switch (kind) {
    case Kind::Transport:
        return {&kGarage, &kOffice, &kFreeBusiness, &kFreeResidence};
    case Kind::Production:
        return {&kOffice, &kWarehouse, &kFreeBusiness, &kFreeResidence};
    case Kind::Warehouse:
        return {&kWarehouse, &kFreeBusiness};
    case Kind::Farming:
        return {&kWarehouse, &kOffice, &kFreeResidence, &kFreeBusiness};
    case Kind::Revenue:
    case Kind::Business:
        return {&kOffice, &kFreeBusiness, &kFreeResidence, &kGarage};
    case Kind::Building:
    case Kind::Infrastructure:
    case Kind::Residence:
        return {&kMainBuilding, &kFreeResidence};
    case Kind::Municipal:
        return {&kMainBuilding, &kFreeBusiness, &kFreeResidence};
    case Kind::Undefined:
        break;
    }
    return {};
}

engine::SpritePtr IconOf(Kind kind) {
    const SpritesList& sprites = SpritesList::Instance();
    switch (kind) {
    case Kind::Transport:
        return sprites.Transport;
    case Kind::Production:
        return sprites.Production;
    case Kind::Warehouse:
        return sprites.WarehouseSpace;
    case Kind::Building:
    case Kind::Residence:
        return sprites.Residence;
    case Kind::Farming:
        return sprites.Farming;
    case Kind::Revenue:
    case Kind::Business:
        return sprites.Commerce;
    case Kind::Infrastructure:
        return sprites.Infrastructure;
    case Kind::Municipal:
        return sprites.Government;
    case Kind::Undefined:
        break;
    }
    return nullptr;
}

// Compares by address. An entry whose mission is gone locks to null and so matches nothing.
template <class List>
bool Holds(const List& list, const Mission& mission) {
    return std::ranges::any_of(list, [&](const auto& entry) { return entry.lock().get() == &mission; });
}

} // namespace

// Leaves empty lists rather than none, so the methods that return early when there is no list go
// on working after a reset.
void FieldMissions::ResetState() {
    if (FieldMissions* self = TryInstance()) {
        self->_fieldMissions.emplace();
        self->_missionTypes.emplace();
        self->_waiting.clear();
    }
}

void FieldMissions::OnMissionAdded(const MissionPtr& mission) {
    if (FieldMissions* self = mission && mission->IsFieldMission() ? TryInstance() : nullptr) {
        self->Add(mission);
    }
}

// Records the kind before binding, because ShowMarker looks it up to choose the icon and would
// find none for a mission not yet recorded. The kind is stored once per mission, even if the
// mission is added again.
void FieldMissions::Add(const MissionPtr& mission) {
    if (!_fieldMissions) {
        _fieldMissions.emplace();
    }
    if (!_missionTypes) {
        _missionTypes.emplace();
    }
    const std::optional<Kind> kind = ClassifyFieldMission(*mission);
    if (kind && !KindOf(*mission)) {
        _missionTypes->push_back({mission, *kind});
    }
    if (kind && Bind(mission, *kind)) {
        Archive(mission);
    } else if (!Holds(_waiting, *mission)) {
        _waiting.emplace_back(mission);
    }
}

// Needs _fieldMissions to exist; both callers see to that. False means that no building was found
// or that the one found is taken. The second case is logged, and the mission is left for the
// caller to keep waiting.
bool FieldMissions::Bind(const MissionPtr& mission, Kind kind) {
    const GameFieldObjectPtr building = PickBuilding(kind);
    if (!building) {
        return false;
    }
    if (Carries(*building)) {
        engine::LogError("No space on field for any more missions! Tried to add mission: {}", mission->id);
        return false;
    }
    ShowMarker(*building, mission, true);
    _fieldMissions->push_back({building, mission});
    return true;
}

// Moves the mission from the waiting list to the archive. The check keeps it from being listed
// twice.
void FieldMissions::Archive(const MissionPtr& mission) {
    std::erase_if(_waiting, [&](const auto& waiting) { return waiting.lock() == mission; });
    if (!Holds(_archive, *mission)) {
        _archive.emplace_back(mission);
    }
}

// Returns the first free candidate. If there is none, the result is that of the last search alone.
// For Warehouse, a taken warehouse followed by no free business gives null, while for Revenue,
// whose list ends with kGarage, a taken garage is returned and Bind reports it.
GameFieldObjectPtr FieldMissions::PickBuilding(Kind kind) const {
    const auto isFree = [this](const GameFieldObject& building) { return !Carries(building); };
    GameFieldObjectPtr last;
    for (const Search* search : CandidatesFor(kind)) {
        if (GameFieldObjectPtr building = (*search)(isFree)) {
            if (isFree(*building)) {
                return building;
            }
            last = std::move(building);
        } else {
            // Forgets the taken building of an earlier search, so that null comes back when the
            // last search finds nothing.
            last = nullptr;
        }
    }
    return last;
}

bool FieldMissions::Carries(const GameFieldObject& building) const {
    return _fieldMissions && std::ranges::any_of(*_fieldMissions, [&](const Carried& entry) {
               return entry.building.lock().get() == &building;
           });
}

std::optional<FieldMissionKind> FieldMissions::KindOf(const Mission& mission) const {
    if (_missionTypes) {
        for (const Classified& entry : *_missionTypes) {
            if (entry.mission.lock().get() == &mission) {
                return entry.kind;
            }
        }
    }
    return std::nullopt;
}

// A mission with an action_object shows that picture and ignores the visible flag. Otherwise the
// icon follows from the recorded kind and is null when no kind is recorded.
void FieldMissions::ShowMarker(GameFieldObject& building, const MissionPtr& mission, bool visible) {
    if (mission->action_object) {
        building.SetMissionPopup(mission, *mission->action_object);
        return;
    }
    const FieldMissions* self = Existing();
    const std::optional<Kind> kind = self ? self->KindOf(*mission) : std::nullopt;
    building.SetMissionPopup(mission, IconOf(kind.value_or(Kind::Undefined)), visible);
}

void FieldMissions::OnMissionChanged(const MissionPtr& mission) {
    FieldMissions* self = mission ? Existing() : nullptr;
    if (!self || !self->_fieldMissions) {
        return;
    }
    // The loop runs over a copy, so the list may change while a building updates its marker
    // without breaking the iteration. The other loops that call into buildings do the same.
    for (const Carried& entry : std::vector(*self->_fieldMissions)) {
        if (const GameFieldObjectPtr building = entry.building.lock(); building && entry.mission == mission) {
            ShowMarker(*building, mission, true);
        }
    }
    ShowWarning(*mission);
}

void FieldMissions::ShowWarning(const Mission& mission) {
    const FieldMissions* self = Existing();
    if (!self || !self->_fieldMissions) {
        return;
    }
    for (const Carried& entry : std::vector(*self->_fieldMissions)) {
        if (const GameFieldObjectPtr building = entry.building.lock();
            building && entry.mission.get() == &mission) {
            building->ShowMissionPopupWarning();
        }
    }
}

// Ends the waiting and frees the building, but leaves the archive alone, so IsFieldMission can
// still answer true for a completed mission.
void FieldMissions::OnMissionComplete(const MissionPtr& mission) {
    FieldMissions* self = mission ? Existing() : nullptr;
    if (!self) {
        return;
    }
    std::erase_if(self->_waiting, [&](const auto& waiting) { return waiting.lock() == mission; });
    if (!self->_fieldMissions) {
        return;
    }
    std::vector<Carried> carrying;
    // Entries leave the list before the markers are cleared, so the building already counts as
    // free when SetMissionPopup reaches it.
    std::erase_if(*self->_fieldMissions, [&](const Carried& entry) {
        if (entry.mission != mission) {
            return false;
        }
        carrying.push_back(entry);
        return true;
    });
    for (const Carried& entry : carrying) {
        if (const GameFieldObjectPtr building = entry.building.lock()) {
            building->SetMissionPopup(nullptr, nullptr, false);
        }
    }
}

// Hands the mission over when one object takes the place of another. Without a previous object
// nothing happens here, not even for the waiting missions.
void FieldMissions::OnObjectChanged(const GameFieldObjectPtr& prev, const GameFieldObjectPtr& newobj) {
    FieldMissions* self = prev ? Existing() : nullptr;
    if (!self || !self->_fieldMissions) {
        return;
    }
    const auto found = std::ranges::find_if(
        *self->_fieldMissions, [&](const Carried& entry) { return entry.building.lock() == prev; });
    if (found != self->_fieldMissions->end()) {
        // Copied out first, because erase destroys the entry and makes the iterator invalid.
        const MissionPtr mission = found->mission;
        self->_fieldMissions->erase(found);
        if (newobj) {
            // Entered before OnBuildingPlaced runs, so the new object already counts as taken and
            // no waiting mission is put on it.
            self->_fieldMissions->push_back({newobj, mission});
            ShowMarker(*newobj, mission, true);
        }
    }
    if (newobj) {
        OnBuildingPlaced();
    }
}

void FieldMissions::OnBuildingPlaced() {
    FieldMissions* self = Existing();
    if (!self || !self->_fieldMissions) {
        return;
    }
    // Works on a copy, as Archive removes entries from _waiting during the loop. Missions without
    // a recorded kind or not in the started state are passed over and stay in the list.
    for (const std::weak_ptr<Mission>& waiting : std::vector(self->_waiting)) {
        const MissionPtr mission = waiting.lock();
        const std::optional<Kind> kind = mission ? self->KindOf(*mission) : std::nullopt;
        if (kind && mission->state == Mission::STATE_STARTED && self->Bind(mission, *kind)) {
            self->Archive(mission);
        }
    }
    std::erase_if(self->_waiting, [](const auto& waiting) { return waiting.expired(); });
}

// Hides or shows the markers with a kind icon; missions with an action_object stay visible either
// way.
void FieldMissions::SetFieldMissionsVisible(bool visible) {
    const FieldMissions* self = Existing();
    if (!self || !self->_fieldMissions) {
        return;
    }
    for (const Carried& entry : std::vector(*self->_fieldMissions)) {
        if (const GameFieldObjectPtr building = entry.building.lock()) {
            ShowMarker(*building, entry.mission, entry.mission->action_object || visible);
        }
    }
}

// True once the mission has been bound to a building, so a mission that is still waiting is not
// counted yet.
bool FieldMissions::IsFieldMission(const Mission& mission) {
    const FieldMissions* self = Existing();
    return VantrelGlobals::FIELD_MISSIONS_ENABLED && self && Holds(self->_archive, mission);
}

// Classification never gives Building, so that answer means that no kind was recorded for the
// mission.
FieldMissionKind FieldMissions::GetMissionType(const Mission& mission) {
    const FieldMissions* self = Existing();
    if (!self || !self->_missionTypes) {
        return Kind::Building;
    }
    return self->KindOf(mission).value_or(Kind::Building);
}

GameFieldObjectPtr FieldMissions::BuildingOf(const Mission& mission) {
    const FieldMissions* self = Existing();
    if (self && self->_fieldMissions) {
        for (const Carried& entry : *self->_fieldMissions) {
            if (entry.mission.get() == &mission) {
                return entry.building.lock();
            }
        }
    }
    return nullptr;
}

// Remembers the mission that was marked before, so scopes can be nested: with B opened inside A, B
// is marked until its scope ends and then A is again.
FieldMissions::CompletingAtBuilding::CompletingAtBuilding(const MissionPtr& mission)
    : _before(std::exchange(Instance()._completingAtBuilding, mission)) {}

FieldMissions::CompletingAtBuilding::~CompletingAtBuilding() {
    if (FieldMissions* self = Existing()) {
        self->_completingAtBuilding = _before;
    }
}

bool FieldMissions::IsCompletingAtBuilding(const Mission& mission) {
    const FieldMissions* self = Existing();
    // With nothing marked, or the marked mission gone, lock gives null, which no mission's address
    // equals.
    return self && self->_completingAtBuilding.lock().get() == &mission;
}

} // namespace brumvale
