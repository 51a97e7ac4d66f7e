#pragma once

// The social networks' share of the start-up chain.

#include "engine/scene/task.h"

namespace brumvale {

class SocialManager;

/// Starts the Facebook service, and ends when that reports itself ready.
engine::Task StartFacebookService();
/// Registers Google Play Games, Facebook, Odnoklassniki and the guest network, in that order.
void AddSocialNetworks(SocialManager& manager);

} // namespace brumvale
