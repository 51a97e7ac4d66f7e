#include "friends/windows/player_avatar.h"

#include "content/globals/game_constants.h"
#include "content/icons/asset_icon.h"
#include "content/player/player_kind.h"
#include "foundation/icons/sprites_list.h"

namespace brumvale {

void LoadPlayerAvatar(AssetIcon& icon, const Player& player) {
    if (IsVirtual(player)) {
        // The neighbour lives in the game, and so does her portrait.
        icon.Load(SpritesList::Instance().GetNpcSprite("neighbor"));
        return;
    }
    const std::optional<std::string> url = player.avatarURL();
    if (url && !url->empty()) {
        icon.Load(*url);
    } else {
        icon.LoadByResourceId(GameConstants::RESOURCE_PEOPLE);
    }
}

} // namespace brumvale
