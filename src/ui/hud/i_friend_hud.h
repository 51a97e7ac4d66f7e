#pragma once

#include "content/fwd.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"

#include <cstdint>

namespace brumvale {

/// The HUD of a visit to a friend, as the rest of the game sees it.
class IFriendHud : public engine::Component {
public:
    engine::Signal<> HomeClick;
    engine::Signal<> SettingsClick;

    virtual void SetReputation(int points) = 0;
    virtual void SetReputationLevel(std::uint32_t level) = 0;
    virtual bool HudEnabled() const = 0;
    /// Whether its buttons react.
    virtual void SetHudEnabled(bool enabled) = 0;
    virtual void OnGameInitialized() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void InitializeOwnerPanel(const Player& owner) = 0;
    virtual void InitializeActionsCount(int count) = 0;
    /// One action fewer is left.
    virtual void ActionPerformed() = 0;
};

} // namespace brumvale
