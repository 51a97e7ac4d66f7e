#pragma once

#include "engine/core/signal.h"
#include "foundation/core/singleton.h"
#include "foundation/fwd.h"

#include <memory>
#include <string>
#include <string_view>

namespace brumvale {

class BonusManager;
class BrumvaleAnalytics;
class CameraController;
class CitizensManager;
class DayTimeController;
class FlagTextureGenerator;
class GameGround;
class LogWriter;
class MaterialsManager;
class ObjectConcealer;
class RoadBuilder;
class TargetChecker;
class UserInterface;
class WindowsManager;

namespace transport {
class TransportManager;
}
namespace tutorial {
class TutorialManager;
}

/// The game's root component: it keeps the log file and answers resize messages. Game::Facade is how the
/// game's managers are reached.
class Game : public Singleton<Game> {
public:
    struct Slots;
    class Facade;

    explicit Game(bool writeLogFile = false);
    ~Game() override;

    void OnCreate() override;

    /// Takes a new window size such as "800x600"; throws on any other text.
    void OnWindowResize(std::string_view size);
    /// Raised with width / height after OnWindowResize has resized the window.
    engine::Signal<float> AspectChanged;

private:
    bool _writeLogFile;
    std::unique_ptr<LogWriter> _logWriter;
};

/// What the floors above lend to the facade. Whoever builds the scene fills it and keeps the managers alive.
struct Game::Slots : engine::System {
    engine::Handle<UserInterface> userInterface;
    engine::Handle<GameGround> gameGround;
    engine::Handle<CameraController> cameraController;
    engine::Handle<ObjectConcealer> objectConcealer;
    engine::Handle<FlagTextureGenerator> flagTextureGenerator;
    engine::Handle<MaterialsManager> materialsManager;
    engine::Handle<RoadBuilder> roadBuilder;
    engine::Handle<BrumvaleAnalytics> analytics;
    engine::Handle<DayTimeController> dayTimeController;

    /// Hides the connection-lost panel and closes the session, after which the game loads again.
    engine::Callback restartApplication;
    std::string storePackageId;
};

/// The managers, looked up at each call: `Game::Facade::GetTimeManager()->UnixTime()`. The handle is null
/// when its slot is empty or there is no scene. Include the header of the manager that is used.
class Game::Facade {
public:
    static Slots& slots() { return engine::Scene::Get<Slots>(); }

    static engine::Handle<UserInterface> GetUserInterface() { return Read(&Slots::userInterface); }
    static engine::Handle<GameGround> GetGameGround() { return Read(&Slots::gameGround); }
    static engine::Handle<CameraController> GetCameraController() { return Read(&Slots::cameraController); }
    static engine::Handle<ObjectConcealer> GetObjectConcealer() { return Read(&Slots::objectConcealer); }
    static engine::Handle<FlagTextureGenerator> GetFlagTextureGenerator() {
        return Read(&Slots::flagTextureGenerator);
    }
    static engine::Handle<MaterialsManager> GetMaterialsManager() { return Read(&Slots::materialsManager); }
    static engine::Handle<RoadBuilder> GetRoadBuilder() { return Read(&Slots::roadBuilder); }
    static engine::Handle<BrumvaleAnalytics> Analytics() { return Read(&Slots::analytics); }
    static engine::Handle<DayTimeController> GetDayTimeController() {
        return Read(&Slots::dayTimeController);
    }

    // Singletons need no slot. These are templates only so that the class is looked at where it is used.
    template <class T = TimeManager>
    static engine::Handle<T> GetTimeManager() {
        return T::TryInstance();
    }
    template <class T = AudioManager>
    static engine::Handle<T> GetAudioManager() {
        return T::TryInstance();
    }
    template <class T = WindowsManager>
    static engine::Handle<T> GetWindowsManager() {
        return T::TryInstance();
    }
    template <class T = CitizensManager>
    static engine::Handle<T> GetCitizensManager() {
        return T::TryInstance();
    }
    template <class T = BonusManager>
    static engine::Handle<T> GetBonusManager() {
        return T::TryInstance();
    }
    template <class T = TargetChecker>
    static engine::Handle<T> GetTargetChecker() {
        return T::TryInstance();
    }
    template <class T = transport::TransportManager>
    static engine::Handle<T> GetTransportManager() {
        return T::TryInstance();
    }
    template <class T = tutorial::TutorialManager>
    static engine::Handle<T> GetTutorialManager() {
        return T::TryInstance();
    }

    static void CloseApplication();
    static void RestartApplication();
    /// Opens the game's page in the app store.
    static void OpenMarketForUpdate();

private:
    template <class T>
    static engine::Handle<T> Read(engine::Handle<T> Slots::*slot) {
        const Slots* filled = engine::Scene::Find<Slots>();
        return filled ? filled->*slot : engine::Handle<T>();
    }
};

} // namespace brumvale
