#pragma once

#include "foundation/core/singleton.h"

namespace brumvale {

/// The game's way to the store. It outlives sessions, and so do the purchases in flight.
class BillingProxy : public Singleton<BillingProxy> {
public:
    void Initialize();
    bool Initialized() const;
    /// The store has failed to start, or there is none.
    bool HasErrors() const;
    /// Lets the purchases that the store delivered before the game was loaded go to the server.
    void ReadyToProcessPayments();
};

} // namespace brumvale
