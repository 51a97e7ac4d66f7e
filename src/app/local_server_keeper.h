#pragma once

#include "engine/scene/component.h"

namespace brumvale {

class Application;

/// Starts the local server again, on its port, when it has ended by itself, so that the connection window's
/// retry finds it listening. A server that was stopped on purpose is left stopped.
class LocalServerKeeper : public engine::Component {
public:
    explicit LocalServerKeeper(Application& application) : _application(&application) {}

    void OnStart() override;

private:
    static constexpr float kSecondsBetweenLooks = 1;

    engine::Task Watch();
    void Look();

    Application* _application;
};

} // namespace brumvale
