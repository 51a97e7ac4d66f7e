#pragma once

#include "content/catalogue/library.h"
#include "content/globals/vantrel_globals.h"
#include "content/player/player_self.h"
#include "field/extensions/building_data.h"
#include "field/game_field.h"
#include "field/object/game_field_object.h"
#include "gameplay/controller/game_controller.h"
#include "support/engine_test.h"
#include "ui/window/windows_manager.h"

#include <gmock/gmock.h>

namespace brumvale {

/// A game in play on the starting farm, with the shipped catalogue, texts and balance and the whole
/// interface, but without a server: the packets are kept for the test. All on the farm is ripe and due.
class GameTest : public EngineTest {
protected:
    static constexpr std::uint32_t kStartTime = 1'700'000'000;

    explicit GameTest(const std::string& language = "en");
    ~GameTest() override;

    static GameController& game() { return GameController::Current(); }
    static PlayerSelf& player() { return game().playerSelf(); }
    /// Throws for an id that the catalogue lacks.
    static LibraryItemPtr Item(std::string_view id);

    static int Held(std::string_view itemId) { return game().getResourceValue(itemId); }
    /// Changes the available amount as play would; what that sends is forgotten.
    static void Hold(std::string_view itemId, int count);

    /// The first on the field; throws when there is none.
    static GameFieldObjectPtr Find(std::string_view itemId);
    static GameFieldObjects FindAll(std::string_view itemId);
    /// Adds an object with a new id from a saved line, such as "bakery_l1|12|10|3|0" (open, by the road).
    static GameFieldObjectPtr Add(std::string_view line);

    /// The packets since the last call, as "harvest_field oid=35 optime": without "uid" and "seq", and
    /// without the value of "optime".
    static std::vector<std::string> Sent();

    /// Moves the game clock on, and lets every plant and building notice.
    void Skip(double seconds);
    /// Runs until the use queue is empty.
    void FinishUses();

    /// The top window if it is a T, else null.
    template <class T>
    static T* TopWindow() {
        return dynamic_cast<T*>(WindowsManager::Instance().WindowOnTop());
    }
    /// Whether a label that is shown holds the text.
    bool Shows(std::string_view text);
};

} // namespace brumvale
