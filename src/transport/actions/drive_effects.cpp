/*
 * Chooses engine sounds by the engine code of a vehicle, and marks the arrival of a new one with a
 * sound and, where it can be seen, an effect at its garage. The functions keep no state of their
 * own.
 */
#include "transport/actions/drive_effects.h"

#include "content/catalogue/library_item.h"
#include "fieldview/effects/effects_manager.h"
#include "foundation/core/game.h"
#include "foundation/sound/audio_manager.h"
#include "transport/transport_manager.h"
#include "transport/vehicles/vehicle_vo.h"
#include "ui/window/windows_manager.h"

namespace brumvale::DriveEffects {

// False means that the code is none of the ship engines and nothing was played.
bool PlayShipEngine(int engine) {
    switch (engine) {
    case LibraryItemCarData::ENGINE_YACHT:
        AudioManager::PlayEngineYacht();
        return true;
    case LibraryItemCarData::ENGINE_FISHBOAT:
        AudioManager::PlayEngineFishboat();
        return true;
    case LibraryItemCarData::ENGINE_CRUISELINER:
        AudioManager::PlayEngineCruiseliner();
        return true;
    case LibraryItemCarData::ENGINE_SCIENCEBOAT:
        AudioManager::PlayEngineScienceboat();
        return true;
    default:
        return false;
    }
}

void PlayEngineStart(int engine) {
    if (engine == LibraryItemCarData::ENGINE_PETROL) {
        AudioManager::PlayEngineStartPetrol();
    } else if (engine == LibraryItemCarData::ENGINE_DIESEL) {
        AudioManager::PlayEngineStartDiesel();
    } else {
        // Ships make the same sound on starting and stopping; a code unknown to PlayShipEngine
        // stays silent.
        PlayShipEngine(engine);
    }
}

void PlayEngineStop(int engine) {
    if (engine == LibraryItemCarData::ENGINE_PETROL) {
        AudioManager::PlayEngineStopPetrol();
    } else if (engine == LibraryItemCarData::ENGINE_DIESEL) {
        AudioManager::PlayEngineStopDiesel();
    } else {
        PlayShipEngine(engine);
    }
}

void CelebrateNewVehicle(TransportManager& manager, const VehicleVOPtr& vehicle) {
    AudioManager::PlayCarBuy();
    const GameFieldObjectPtr home = manager.getGarageForVehicle(vehicle);
    const auto windows = Game::Facade::GetWindowsManager();
    // With no windows manager, no window counts as open.
    const bool windowOpen = windows && windows->IsAnyWindowOpened();
    // The sound is played in any case; the effect needs a garage, no open window and a counter
    // other than 1.
    if (home && !windowOpen && vehicle->libraryItem()->counter != 1) {
        EffectsManager::OnNewVehicleBought(home);
    }
}

} // namespace brumvale::DriveEffects
