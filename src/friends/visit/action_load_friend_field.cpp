/*
 * Loads a friend's field as a chain of three steps: preparing the field, fetching the friend's
 * profile and filling in the default parts. The chain raises the loading screen when it is
 * constructed and takes it down when it finishes. The profile step sends one request, and its
 * reply handler turns the reply into field objects and an inventory. Objects go to the field first
 * and then to the visit's controller, which must still be showing that same field.
 */
#include "friends/visit/action_load_friend_field.h"

#include "content/catalogue/library.h"
#include "content/player/player.h"
#include "field/game_field.h"
#include "field/object/game_field_object.h"
#include "foundation/display/display_tree.h"
#include "foundation/util/json.h"
#include "foundation/util/numbers.h"
#include "foundation/util/string_utils.h"
#include "friends/visit/friend_field_controller.h"
#include "gameplay/controller/game_controller.h"
#include "server/launch/action_fill_default_field.h"
#include "server/launch/action_prepare_field.h"
#include "ui/facade/user_interface.h"
#include "ui/startup/loading_screen.h"

namespace brumvale {
namespace {

// Position of the loading bar once the profile step has finished.
constexpr float kProfileLoaded = 85;

// Strings are taken without their JSON quotes and other values as JSON text, so both "12" and 12
// become the text 12, which getResourceValue can parse.
std::map<std::string, std::string> TextMap(const Json& entries) {
    std::map<std::string, std::string> texts;
    for (const auto& [key, value] : entries.items()) {
        texts[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return texts;
}

} // namespace

ActionLoadFriendField::ActionLoadFriendField(const PlayerPtr& player, FriendFieldController& controller,
                                             GameField& field) {
    UserInterface::Instance().GetLoadingScreen().ShowLoading();
    addAction(std::make_shared<ActionPrepareField>(field, controller));
    addAction(std::make_shared<ActionLoadFriendProgress>(player, field.SharedAs<GameField>()));
    addAction(std::make_shared<ActionFillDefaultField>(controller, field));
}

// Cancelling one step cancels the whole chain, so later steps do not run on a half-built field.
void ActionLoadFriendField::onCurrentActionCanceled(const ActionPtr&) {
    cancelAction();
}

void ActionLoadFriendField::onActionFinish() {
    ComplexAction::onActionFinish();
    UserInterface::Instance().GetLoadingScreen().HideLoading();
    DisplayTree::ForceUpdateSortingLayers();
}

void ActionLoadFriendProgress::Start() {
    Send(
        VantrelNetworkPacket(Packet::METHOD_LOAD_FRIEND_PROFILE, {{Packet::FIELD_FRIEND, _player->userId()}}),
        {this, &ActionLoadFriendProgress::onResponseLoadPacket});
}

void ActionLoadFriendProgress::onResponseLoadPacket(const Json& reply) {
    if (reply.contains("error")) {
        engine::LogError("Error: friendProfileLoadError");
        return;
    }
    FriendFieldController* visit = GameController::Current().friendFieldController();
    if (reply.contains("objects")) {
        PlaceObjects(reply["objects"]);
    }
    if (reply.contains("inventory") && visit) {
        visit->OnInventoryLoaded(TextMap(reply["inventory"]));
    }
    // Also reached when the reply has neither key or PlaceObjects gave up, so the chain can still
    // go on to its next step.
    finishAction();
}

void ActionLoadFriendProgress::PlaceObjects(const Json& objects) {
    const GameFieldPtr field = _field.lock();
    FriendFieldController* visit = GameController::Current().friendFieldController();
    // The reply may come after its visit has ended or another has begun. Comparing the fields
    // keeps these objects off a field they were not requested for.
    if (!field || !visit || visit->field() != field) {
        return;
    }
    const Library& library = Library::instance();
    for (const auto& [objectId, line] : objects.items()) {
        // The parts are separated by bars and the first is the catalogue id: "a|b|c" looks up item
        // "a", and the full list goes on to parseAndAddObject.
        const std::vector<std::string> parts =
            StringUtils::Split(line.is_string() ? line.get<std::string>() : line.dump(), '|');
        const LibraryItemPtr item = library.getItemById(parts.front());
        const std::optional<std::uint32_t> id = TryParseUInt(objectId);
        // A bad entry is logged and skipped, so the remaining objects still load.
        if (!item || !item->fieldData || !id) {
            engine::LogWarning("Wrong object on field {} ({})", objectId, parts.front());
            continue;
        }
        const auto object = std::make_shared<GameFieldObject>(item);
        object->isFriendOwner = true;
        // Only an object that the field accepted is registered with the visit.
        if (field->parseAndAddObject(object, *id, parts)) {
            visit->onFieldObjectAdded(object);
        }
    }
    field->sort(false);
}

void ActionLoadFriendProgress::onActionFinish() {
    MoveBarTo(kProfileLoaded);
}

} // namespace brumvale
