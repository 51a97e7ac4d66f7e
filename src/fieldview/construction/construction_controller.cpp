/*
 * Picks the phase of a construction site from the elapsed work time and swaps the field object's
 * picture to suit it. Update runs the current phase, and once that phase's finish time is reached
 * Init chooses the next from scratch. Phases call back into the SetAsset methods and reach the
 * site sprite through the controller, so they may run only while the sprite exists. The kind of
 * work, building or upgrading, is settled at construction and decides which set of phases applies.
 */
#include "fieldview/construction/construction_controller.h"

#include "content/catalogue/library.h"
#include "field/extensions/building_data.h"
#include "field/geometry/iso_math.h"
#include "field/object/game_field_object.h"
#include "fieldview/construction/construction_phases.h"
#include "fieldview/construction/construction_site_animation.h"
#include "fieldview/construction/construction_site_sprite.h"
#include "foundation/util/numbers.h"

#include <fmt/format.h>

#include <cmath>

namespace brumvale {
namespace {

constexpr int kSmallestSite = 2;
constexpr int kLargestSite = 4;
// The prepare phase exists only if a quarter of the work is longer than this, so work of 16
// seconds or less starts with a later phase.
constexpr int kPrepareSeconds = 4;

/// The side, in cells, of the site picture for the object.
int SiteSide(const GameFieldObject& object) {
    const LibraryItemFieldData& footprint = *object.libraryItem()->fieldData;
    // The picture is square and follows the shorter side: a footprint of 3 by 6 gives 3, and one
    // of 6 by 5 is capped at 4.
    return std::min<int>({footprint.sizeX, footprint.sizeY, kLargestSite});
}

/// Centres a picture that is `dx` by `dy` cells smaller than the object.
void SetCustomAssetOffsetIso(GameFieldObject& object, int dx, int dy, std::string_view url) {
    const engine::Vec3 left = IsoMath::ToWorldInverted(Cell{0, dy});
    const engine::Vec3 front = IsoMath::ToWorldInverted(Cell{dx, dy});
    object.setCustomAssetURL(url, IsoMath::ToPoint(front / 2.0f), Point(-left.x, -front.y));
}

void ShowSitePicture(GameFieldObject& object, std::string_view url) {
    const int dx = object.isoSizeX() - SiteSide(object);
    const int dy = object.isoSizeY() - SiteSide(object);
    // An object of 3 by 3 cells fits its picture exactly. One of 3 by 5 leaves dy at 2, so the
    // picture has to be shifted to the middle.
    if (dx <= 0 && dy <= 0) {
        object.setCustomAssetURL(url);
    } else {
        SetCustomAssetOffsetIso(object, dx, dy, url);
    }
}

} // namespace

// The parameter is moved into _buildingData, so the later initializers read the member. This
// relies on _buildingData being declared before _sprite and _type.
ConstructionController::ConstructionController(GameFieldObjectBuildingDataPtr buildingData)
    : _buildingData(std::move(buildingData)),
      _sprite(std::make_shared<ConstructionSiteSprite>(_buildingData)),
      _type(_buildingData->state() == BuildingState::UPGRADING ? ConstructionType::Upgrading
                                                               : ConstructionType::Building) {}

// Defined here because the header only declares ConstructionPhase, and the unique_ptr needs the
// complete type to delete it.
ConstructionController::~ConstructionController() = default;

LibraryItemPtr ConstructionController::getBuildingSite(const GameFieldObject& fieldObject) {
    const int side = SiteSide(fieldObject);
    return side < kSmallestSite ? nullptr
                                : Library::instance().getItemById(fmt::format("building_site_{0}x{0}", side));
}

float ConstructionController::scaffoldingConstructionTime(int sizeX, int sizeY, int sizeZ) {
    return static_cast<float>(ConstructionSiteAnimation::StartingPieces(sizeX, sizeY, sizeZ) *
                              ConstructionSiteAnimation::SCAFFOLDING_TIME_START);
}

void ConstructionController::Init() {
    const GameFieldObjectPtr object = _buildingData->gameFieldObject();
    // Without the object there are no sizes to reckon with, so the phase stays as it was.
    if (!object) {
        return;
    }
    const float risingSeconds = scaffoldingConstructionTime(object->isoSizeX(), object->isoSizeY(),
                                                            ConstructionSiteAnimation::TEMP_SIZE_Z);
    _activePhase = _type == ConstructionType::Building ? InitializeBuilding(risingSeconds)
                                                       : InitializeUpgrading(risingSeconds);
}

// The first stretch whose end lies beyond the elapsed time wins, so stretches that short work
// reduces to nothing are passed over. Ends are cut to whole seconds before the comparison, as
// FinishTime is an int; the phase returned is therefore never already over. With 60 seconds of
// work and 5 of rising, the ends are 4, 15, 20, 25, 40, 50 and 61.
std::unique_ptr<ConstructionPhase> ConstructionController::InitializeBuilding(float risingSeconds) {
    const double work = _buildingData->workDuration();
    const double elapsed = _buildingData->getElapsedTime();
    // The scaffolding must be up before two thirds of the work, or the full phase would have no
    // time left. With 60 seconds of work and 25 of rising, 20 + 25 passes 40, so the rising is cut
    // to 10.
    if (work / 3 + risingSeconds >= 2 * work / 3) {
        risingSeconds = static_cast<float>(work / 6);
    }
    if (const int end = work / 4 > kPrepareSeconds ? kPrepareSeconds : 0; elapsed < end && end > 0) {
        return std::make_unique<PhaseConstructionPrepare>(*this, end);
    }
    if (const int end = TruncateToInt(work / 4); elapsed < end) {
        return std::make_unique<PhaseConstructionSite>(*this, end);
    }
    if (const int end = TruncateToInt(work / 3); elapsed < end) {
        return std::make_unique<PhaseConstructionCrane>(*this, end);
    }
    if (const int end = TruncateToInt(work / 3 + std::ceil(risingSeconds)); elapsed < end) {
        return std::make_unique<PhaseScaffoldingConstruction>(*this, end, risingSeconds);
    }
    if (const int end = TruncateToInt(2 * work / 3); elapsed < end) {
        return std::make_unique<PhaseConstructionAll>(*this, end);
    }
    if (const int end = TruncateToInt(5 * work / 6); elapsed < end) {
        return std::make_unique<PhaseConstructionCraneOut>(*this, end);
    }
    // The extra second lets the site outlast the work briefly; PhaseScaffoldingOut takes it off
    // again when it works out its animation time.
    if (const int end = TruncateToInt(work + 1); elapsed < end) {
        return std::make_unique<PhaseScaffoldingOut>(*this, end, TruncateToInt(elapsed));
    }
    return nullptr;
}

std::unique_ptr<ConstructionPhase> ConstructionController::InitializeUpgrading(float risingSeconds) {
    using Animation = ConstructionSiteAnimation;
    const double work = _buildingData->workDuration();
    const double elapsed = _buildingData->getElapsedTime();
    // The same whole number of seconds is set aside at both ends: 60 seconds of work with 5 of
    // rising change phase at 5 and 55. If the work is shorter than both together, the middle
    // stretch drops out.
    const int rising = TruncateToInt(std::ceil(risingSeconds));
    if (elapsed < rising) {
        return std::make_unique<PhaseUpgrading>(*this, rising, Animation::PHASE_START);
    }
    if (elapsed < work - rising) {
        return std::make_unique<PhaseUpgrading>(*this, TruncateToInt(work - rising),
                                                Animation::PHASE_CONSTRUCTION);
    }
    return std::make_unique<PhaseUpgrading>(*this, TruncateToInt(work + 1), Animation::PHASE_FINISH);
}

void ConstructionController::Update() {
    // After Destroy the phases must not run, since they dereference the sprite.
    if (!_sprite) {
        return;
    }
    if (_activePhase) {
        _activePhase->Update();
    }
    // The check follows the phase's own update, so a phase chosen here is first set up in the next
    // Update. The very first call has no phase and only chooses one.
    if (!_activePhase || _buildingData->getElapsedTime() >= _activePhase->FinishTime()) {
        Init();
    }
    _sprite->update();
}

void ConstructionController::Destroy() {
    // The member is emptied before the sprite is taken down, so a second call does nothing and
    // Sprite() already gives null meanwhile.
    if (const auto sprite = std::move(_sprite)) {
        sprite->removeFromParent();
        sprite->destroy();
    }
}

GameFieldObjectPtr ConstructionController::SwitchAsset(AssetType asset) {
    // The exchange records the new asset and yields the old one in a single step. The record is
    // made before the callers look for a picture, so repeated requests end here.
    return std::exchange(_activeAsset, asset) == asset ? nullptr : _buildingData->gameFieldObject();
}

void ConstructionController::SetAssetEmptySite() {
    const GameFieldObjectPtr object = SwitchAsset(AssetType::EmptySite);
    // The catalogue item only tells whether there is a site of this size; the picture itself comes
    // from a fixed path. Without one the object keeps its present picture.
    if (const LibraryItemPtr site = object ? getBuildingSite(*object) : nullptr; site && !site->url.empty()) {
        ShowSitePicture(*object, fmt::format("buildings/empty_building_site_{0}x{0}.png", SiteSide(*object)));
    }
}

void ConstructionController::SetAssetConstructionSite() {
    const GameFieldObjectPtr object = SwitchAsset(AssetType::ConstructionSite);
    if (const LibraryItemPtr site = object ? getBuildingSite(*object) : nullptr; site && !site->url.empty()) {
        ShowSitePicture(*object, site->url);
    }
}

void ConstructionController::SetAssetBuilt() {
    if (const GameFieldObjectPtr object = SwitchAsset(AssetType::Built)) {
        // The object's own picture needs no centring, so the offsets are left out.
        object->setCustomAssetURL(object->libraryItem()->url);
    }
}

} // namespace brumvale
